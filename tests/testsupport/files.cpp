/*
 * Makes and reads files for the fixtures, by Qt paths or by raw path bytes.
 */
#include "files.h"

#include "framework/safereplace.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace fixture {

QByteArray pattern(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 17 + (i >> 8)) % 251 + 1);  // never 0
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray read(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray readRaw(const QByteArray &path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return bytes;
    char buf[4096];
    // An error midway returns the bytes read so far.
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        bytes.append(buf, n);
    ::close(fd);
    return bytes;
}

QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QLatin1Char('*') + QLatin1String(SafeReplace::kTempMarker) + QLatin1Char('*')},
                                  QDir::Files | QDir::Hidden);
}

} // namespace fixture
