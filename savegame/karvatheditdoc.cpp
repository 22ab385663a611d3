#include "karvatheditdoc.h"

#include "messages.h"

#include "framework/paths.h"
#include "framework/sysio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <sys/stat.h>

using namespace savegame;

QString treeFilePathFor(const QString &varsPath)
{
    // Older games write the name in capitals; on a case-sensitive file
    // system that is still the tree file.
    const QDir folder(paths::realFolderOf(varsPath));
    return paths::existingInAnyCase(folder.filePath(QLatin1String(kTreeFileName)));
}

CKarvathEditDoc::CKarvathEditDoc(AppHost *host)
    : Document(host)
{
    std::memset(m_treeBlock, 0, sizeof m_treeBlock);
    std::memset(m_varsBuffer, 0, sizeof m_varsBuffer);
    std::memset(m_treeOnDisk, 0, sizeof m_treeOnDisk);
}

CKarvathEditDoc::~CKarvathEditDoc() = default;

void CKarvathEditDoc::CloseTreeFile()
{
    m_treeFile.close();
    m_bTreeOpen = false;
    m_nTreeLength = 0;
}

void CKarvathEditDoc::DeleteContents()
{
    // Nothing of one saved game may leak into another: an open starts from
    // an empty document, and an open that fails part-way leaves it empty.
    CloseTreeFile();
    m_nVarsLength = 0;
    m_varsTail.clear();
    m_strTreePath.clear();
    m_varsIdentity = {};
    std::memset(m_treeBlock, 0, sizeof m_treeBlock);
    std::memset(m_varsBuffer, 0, sizeof m_varsBuffer);
    std::memset(m_treeOnDisk, 0, sizeof m_treeOnDisk);
}

FileResult CKarvathEditDoc::CheckBeforeLoad(SharedFile &file, qint64 length)
{
    if (length < kMinVarsLength)
        return FileResult::failure(FileCause::EndOfFile, file.path());
    return FileResult::success();
}

bool CKarvathEditDoc::OnOpenDocument(const QString &path)
{
    const bool opened = Document::OnOpenDocument(path);
    if (opened) {
        PostMessage(GetView(), WM_SHOW_FIELDS, 1, 0);
    } else if (IsModified()) {
        // Loading had begun, so the document is now empty: nothing to show.
        PostMessage(GetView(), WM_SHOW_FIELDS, 0, 0);
    }
    if (opened || IsModified())
        UpdateAllViews();
    return opened;
}

FileResult CKarvathEditDoc::Serialize(Archive &ar)
{
    if (ar.IsLoading())
        return Load(ar);
    ar.Write(m_varsBuffer, m_nVarsLength);
    ar.Write(m_varsTail.constData(), m_varsTail.size());
    return ar.status();
}

FileResult CKarvathEditDoc::Load(Archive &ar)
{
    SharedFile &vars = *ar.GetFile();
    m_nVarsLength = quint32(ar.Read(m_varsBuffer, kVarsBufferSize));
    FileResult r = ar.status();
    if (r && m_nVarsLength == quint32(kVarsBufferSize))
        r = vars.readRest(&m_varsTail);
    if (r)
        r = vars.identity(&m_varsIdentity);
    if (!r)
        return r;

    m_strTreePath = treeFilePathFor(vars.path());
    CloseTreeFile();
    // Without its tree file (missing, or held by another instance) the saved
    // game loads all the same; saves then write the variables file alone.
    if (!m_treeFile.open(m_strTreePath, SharedFile::ReadWriteExclusive))
        return FileResult::success();
    qint64 got = 0;
    r = m_treeFile.readAt(0, m_treeBlock, kTreeBlockSize, &got);
    if (!r)
        return r;
    m_nTreeLength = quint32(got);
    std::memcpy(m_treeOnDisk, m_treeBlock, sizeof m_treeBlock);
    m_bTreeOpen = true;
    return r;
}

FileResult CKarvathEditDoc::ChangedOnDisk(QString *changed)
{
    changed->clear();
    struct stat st;
    const QByteArray native = QFile::encodeName(GetPathName());
    if (sysio::stat(native.constData(), &st) == 0 && !(identityOf(st) == m_varsIdentity)) {
        *changed = GetPathName();
        return FileResult::success();
    }
    if (m_bTreeOpen) {
        // The tree file is ours while loaded, but the game itself takes no
        // lock and may have written it.
        uint8_t now[kTreeBlockSize];
        qint64 got = 0;
        const FileResult r = m_treeFile.readAt(0, now, kTreeBlockSize, &got);
        if (!r)
            return r;
        if (got != m_nTreeLength || std::memcmp(now, m_treeOnDisk, size_t(got)) != 0)
            *changed = m_strTreePath;
    }
    return FileResult::success();
}

bool CKarvathEditDoc::OnSaveDocument(const QString &path)
{
    if (SendMessage(GetView(), WM_COMMIT_FIELDS, 0, 0) != 0)
        return false;  // the view has told the user which field is wrong

    const bool toLoadedFile = paths::sameFile(path, GetPathName());
    if (toLoadedFile) {
        QString changed;
        if (const FileResult r = ChangedOnDisk(&changed); !r) {
            ReportSaveLoadException(r, true, path);
            return false;
        }
        if (!changed.isEmpty()) {
            const QString question = QCoreApplication::translate(
                "CKarvathEditDoc", "%1 has been changed by another program since it was opened.\n"
                                   "Overwrite it with the values shown here?").arg(changed);
            if (host()->DoMessageBox(question, AppHost::YesNo, AppHost::IDNO) != AppHost::IDYES)
                return false;
        }
    }
    // The tree block belongs beside the variables file it was loaded with; a
    // copy saved elsewhere must not change the original's tree file.
    m_writeTreeOnSave =
        m_bTreeOpen && paths::sameFile(paths::realFolderOf(path), QFileInfo(m_strTreePath).absolutePath());

    const bool saved = Document::OnSaveDocument(path);
    // A failed save may have put the old bytes back under a new inode; that
    // is still what was loaded, not another program's change.
    if (saved || toLoadedFile) {
        struct stat st;
        const QByteArray native = QFile::encodeName(path);
        if (sysio::stat(native.constData(), &st) == 0)
            m_varsIdentity = identityOf(st);
    }
    if (saved && m_bTreeOpen && !m_writeTreeOnSave)
        CloseTreeFile();
    return saved;
}

FileResult CKarvathEditDoc::AfterReplace()
{
    if (!m_writeTreeOnSave)
        return FileResult::success();
    FileResult r = m_treeFile.writeAt(0, m_treeBlock, m_nTreeLength);
    if (r)
        r = m_treeFile.sync();
    if (r) {
        std::memcpy(m_treeOnDisk, m_treeBlock, sizeof m_treeBlock);
    } else if (m_treeFile.writeAt(0, m_treeOnDisk, m_nTreeLength)) {
        // The variables file is about to get its old bytes back; the tree
        // block, written part-way or not flushed, must go back with it.
        m_treeFile.sync();
    }
    return r;
}

void CKarvathEditDoc::OnCloseDocument()
{
    CloseTreeFile();
    Document::OnCloseDocument();
}
