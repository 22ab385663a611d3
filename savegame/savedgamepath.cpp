#include "savedgamepath.h"

#include "failuretexts.h"
#include "filenames.h"

#include "framework/paths.h"
#include "framework/sysio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace savegame {
namespace {

enum class Entry { None, File, Link };

// What the name at `path` is, its last link not followed.
Entry entryAt(const QString &path)
{
    struct stat st;
    if (sysio::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return Entry::None;
    if (S_ISLNK(st.st_mode))
        return Entry::Link;
    return S_ISREG(st.st_mode) ? Entry::File : Entry::None;
}

QByteArray nameOf(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).fileName());
}

} // namespace

QByteArray preferredName(const QList<QByteArray> &names, const char *exact)
{
    if (names.contains(QByteArray(exact)))
        return exact;
    const auto first = std::min_element(names.cbegin(), names.cend());
    return first == names.cend() ? QByteArray() : *first;
}

QString varsFileIn(const QString &folder, bool *isLink)
{
    const QString exact = QDir(folder).filePath(QLatin1String(kVarsFileName));
    QList<QByteArray> names;
    QList<Entry> kinds;
    if (const Entry kind = entryAt(exact); kind != Entry::None) {
        names << kVarsFileName;
        kinds << kind;
    } else {
        // Older games write the name in capitals. The folder is read name by
        // name, never sorted whole: it may hold a great many files.
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QString name = it.nextFileInfo().fileName();
            if (!isVarsFileName(QFile::encodeName(name)))
                continue;
            if (const Entry kind = entryAt(QDir(folder).filePath(name)); kind != Entry::None) {
                names << QFile::encodeName(name);
                kinds << kind;
            }
        }
    }
    const QByteArray name = preferredName(names, kVarsFileName);
    if (isLink)
        *isLink = !name.isEmpty() && kinds.at(names.indexOf(name)) == Entry::Link;
    return name.isEmpty() ? QString() : QDir(folder).filePath(QFile::decodeName(name));
}

SavedGamePath savedGamePathOf(const QString &path)
{
    SavedGamePath out;
    const QString full = paths::fullPath(path);
    out.varsPath = full;
    if (full.isEmpty())
        return out;
    const QFileInfo info(full);
    if (info.isDir()) {
        // The folder itself the person chose, through a link or not; what
        // is found in it is not followed.
        if (QString vars = varsFileIn(full, &out.varsIsLink); !vars.isEmpty()) {
            out.kind = SavedGamePath::Folder;
            out.varsPath = vars;
        }
        return out;
    }
    if (isTreeFileName(nameOf(full)) && (info.exists() || info.isSymLink())) {
        // Beside the name given, not beside where a link leads.
        const QString vars = varsFileIn(info.absolutePath(), &out.varsIsLink);
        out.kind = vars.isEmpty() ? SavedGamePath::LoneTreeFile : SavedGamePath::TreeFile;
        out.varsPath = vars;
        return out;
    }
    if (isVarsFileName(nameOf(full)) && info.isFile())
        out.kind = SavedGamePath::VarsFile;
    return out;
}

QString varsFileToOpen(const QString &path, QString *refusal)
{
    const SavedGamePath game = savedGamePathOf(path);
    if (game.varsIsLink) {
        *refusal = refusedLinkText(game.varsPath);
        return QString();
    }
    if (game.kind == SavedGamePath::LoneTreeFile) {
        *refusal = loneTreeFileText(paths::fullPath(path));
        return QString();
    }
    refusal->clear();
    return game.varsPath;
}

} // namespace savegame
