#include "savegamepath.h"

#include "filenames.h"

#include "framework/paths.h"
#include "framework/sysio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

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

bool named(const QString &path, const char *name)
{
    return QFileInfo(path).fileName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

QString varsFileIn(const QString &folder, bool *isLink)
{
    const QString exact = QDir(folder).filePath(QLatin1String(kVarsFileName));
    Entry kind = entryAt(exact);
    QString found = kind == Entry::None ? QString() : exact;
    if (found.isEmpty()) {
        // Older games write the name in capitals. The folder is read name by
        // name, never sorted whole: it may hold a great many files.
        QString best;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QString name = it.nextFileInfo().fileName();
            if (name.compare(QLatin1String(kVarsFileName), Qt::CaseInsensitive) != 0)
                continue;
            const QString path = QDir(folder).filePath(name);
            const Entry entry = entryAt(path);
            if (entry != Entry::None && (best.isEmpty() || name < QFileInfo(best).fileName())) {
                best = path;
                kind = entry;
            }
        }
        found = best;
    }
    if (isLink)
        *isLink = !found.isEmpty() && kind == Entry::Link;
    return found;
}

SaveGamePath saveGamePathOf(const QString &path)
{
    SaveGamePath out;
    const QString full = paths::fullPath(path);
    out.varsPath = full;
    if (full.isEmpty())
        return out;
    const QFileInfo info(full);
    if (info.isDir()) {
        // The folder itself the person chose, through a link or not; what
        // is found in it is not followed.
        if (QString vars = varsFileIn(full, &out.varsIsLink); !vars.isEmpty()) {
            out.kind = SaveGamePath::Folder;
            out.varsPath = vars;
        }
        return out;
    }
    if (named(full, kTreeFileName) && (info.exists() || info.isSymLink())) {
        // Beside the name given, not beside where a link leads.
        const QString vars = varsFileIn(info.absolutePath(), &out.varsIsLink);
        out.kind = vars.isEmpty() ? SaveGamePath::LoneTreeFile : SaveGamePath::TreeFile;
        out.varsPath = vars;
        return out;
    }
    if (named(full, kVarsFileName) && info.isFile())
        out.kind = SaveGamePath::VarsFile;
    return out;
}

} // namespace savegame
