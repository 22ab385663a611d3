#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace paths {
namespace {

// As many links in a row as the system itself follows before it gives up.
constexpr int kMaxLinkHops = 40;

} // namespace

QString fullPath(const QString &path)
{
    if (path.isEmpty())
        return path;
    // An absolute path needs no working folder (asking for it is a system
    // call each time).
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QByteArray userFolder(const char *variable, const char *underHome)
{
    const QByteArray set = qgetenv(variable);
    if (set.startsWith('/'))
        return set;
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty())
        home = QFile::encodeName(QDir::homePath());
    return home + '/' + underHome;
}

QString unquoted(const QString &path)
{
    if (!path.startsWith(QLatin1Char('"')))
        return path;
    QString text = path.mid(1);
    const qsizetype lastQuote = text.lastIndexOf(QLatin1Char('"'));
    if (lastQuote >= 0)
        text.truncate(lastQuote);
    return text;
}

QString resolved(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? fullPath(path) : canonical;
}

QByteArray resolvedBytes(const QString &path)
{
    // QFileInfo would hand the path back as text. realpath() goes beside the
    // seam, as QFileInfo's own look does: a path it cannot resolve falls
    // back to the cleaned full path.
    const QByteArray native = QFile::encodeName(path);
    if (char *real = ::realpath(native.constData(), nullptr)) {
        const QByteArray out(real);
        std::free(real);
        return out;
    }
    return QFile::encodeName(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

QString resolvedEvenIfMissing(const QString &path)
{
    const QFileInfo given(path);
    const QString real = given.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    const QString folder = QFileInfo(given.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? given.absolutePath() : folder) + QLatin1Char('/') + given.fileName();
}

bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return QFileInfo::exists(a);
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

QString realFolderOf(const QString &path)
{
    return QFileInfo(resolved(path)).absolutePath();
}

QString followLinks(const QString &path)
{
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < kMaxLinkHops; ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info.absoluteFilePath();
}

QString existingInAnyCase(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return path;
}

namespace {

// Whether a name of `path` holds U+FFFD and is not there under that name:
// the first such name along the path decides, as the system walks it.
bool holdsLostName(const QString &path)
{
    if (!path.contains(QChar::ReplacementCharacter))
        return false;
    const QStringList names = path.split(QLatin1Char('/'));
    QString walked;
    for (qsizetype i = 0; i < names.size(); ++i) {
        walked += (i > 0 ? QStringLiteral("/") : QString()) + names[i];
        if (names[i].contains(QChar::ReplacementCharacter))
            return !QFileInfo(walked).exists() && !QFileInfo(walked).isSymLink();
    }
    return false;
}

} // namespace

QString undecodedName(const QString &path)
{
    if (holdsLostName(path))
        return path;
    const QString target = resolved(path);
    return holdsLostName(target) ? target : QString();
}

} // namespace paths
