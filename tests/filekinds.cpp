/*
 * Creates a file of a non-regular kind at a given path, returning an empty text on success or a
 * short reason on failure. make() is the entry point; all() lists the kinds and name() names them.
 * Character devices and terminals become links to /dev/zero and /dev/tty. A block device becomes a
 * link to the first one found in /dev, or a new node if none is found. refusal() gives the text
 * the program shows when given such a path.
 */
#include "filekinds.h"

#include "savegame/failuretexts.h"
#include "savegame/filenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace filekinds {
namespace {

QString systemError(const char *what)
{
    // This reads errno, so it must be called straight after the failing call, before anything else
    // can change errno.
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

QString linkTo(const QString &target, const QString &path)
{
    // A missing target is reported by name rather than as a failed link.
    if (!QFileInfo::exists(target))
        return target + QStringLiteral(" does not exist here");
    return QFile::link(target, path) ? QString() : QStringLiteral("cannot link to ") + target;
}

QString makeSocket(const QByteArray &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // sun_path needs room for a closing zero, so a path exactly as long as sun_path is refused.
    // Copying into the zeroed address leaves the path terminated.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return QStringLiteral("the path is too long for a socket");
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return systemError("socket");
    // Bound and closed, the socket stays as a name in the folder that no one listens on.
    const int rc = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    // The bind error is taken before close(), which could otherwise change errno.
    const QString error = rc == 0 ? QString() : systemError("bind");
    ::close(fd);
    return error;
}

QString makeBlockDevice(const QString &path)
{
    const QDir dev(QStringLiteral("/dev"));
    // Entries are sorted by name, so the first block device in that order is used.
    for (const QString &entry : dev.entryList(QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        struct stat st;
        if (::stat(QFile::encodeName(dev.filePath(entry)).constData(), &st) == 0 && S_ISBLK(st.st_mode))
            return linkTo(dev.filePath(entry), path);
    }
    // No block device to point at: make one (the first loop device's numbers).
    if (::mknod(QFile::encodeName(path).constData(), S_IFBLK | 0600, makedev(7, 0)) != 0)
        return systemError("no block device in /dev, and mknod");
    return QString();
}

} // namespace

QList<Kind> all()
{
    return {Fifo, Socket, CharacterDevice, Terminal, BlockDevice, Directory};
}

const char *name(Kind kind)
{
    switch (kind) {
    case Fifo: return "FIFO";
    case Socket: return "socket";
    case CharacterDevice: return "character device";
    case Terminal: return "terminal";
    case BlockDevice: return "block device";
    case Directory: return "directory";
    }
    // Only reached for a value outside the enum.
    return "?";
}

QString make(Kind kind, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Fifo:
        return ::mkfifo(native.constData(), 0600) == 0 ? QString() : systemError("mkfifo");
    case Socket:
        return makeSocket(native);
    case CharacterDevice:
        return linkTo(QStringLiteral("/dev/zero"), path);
    case Terminal:
        return linkTo(QStringLiteral("/dev/tty"), path);
    case BlockDevice:
        return makeBlockDevice(path);
    case Directory:
        return QDir().mkdir(path) ? QString() : QStringLiteral("cannot make a folder");
    }
    return QStringLiteral("unknown kind");
}

} // namespace filekinds

namespace filekinds {

QString refusal(const QString &path, bool treeFile)
{
    // Only the tree file gets the link text, and only when the path itself is a symbolic link.
    // Every other path gets the access-denied text.
    if (treeFile && QFileInfo(path).isSymLink())
        return savegame::refusedLinkText(path);
    return fileErrorText(FileCause::AccessDenied, path);
}

} // namespace filekinds
