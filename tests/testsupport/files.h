#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files with recognisable bytes, for tests of the file layer and above:
// every byte is derived from its offset and a seed, so any byte moved, lost
// or changed shows.
namespace fixture {

QByteArray pattern(qsizetype size, int seed);

bool write(const QString &path, const QByteArray &bytes);
QByteArray read(const QString &path);
// A file's bytes read through its path's bytes.
QByteArray readRaw(const QByteArray &path);

// The temporary files a replacement left behind in `folder`: none, after
// any that has ended.
QStringList leftovers(const QString &folder);

} // namespace fixture
