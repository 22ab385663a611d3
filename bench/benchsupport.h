#pragma once

// What the save benchmarks share: the editor's round, as the program saves,
// and the figures they print.
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace bench {

// Opens the saved game in `dir`, commits every attribute as `value` and
// saves it, keeping `backupsKept` backups; true when it saved without a
// message. Any message goes to standard error.
inline bool editorRound(const QString &dir, uint8_t value, int backupsKept = 0)
{
    CommittingDocument editor(value);
    editor.doc.SetBackupsKept(backupsKept);
    const bool saved =
        editor.doc.OpenDocumentFile(dir + QStringLiteral("/savevars.dat")) && editor.doc.DoFileSave();
    for (const QString &text : editor.host.texts())
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return saved && editor.host.boxes.isEmpty();
}

inline double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The file system `path` lies on, in words, for the figures' heading: a
// flush costs what the file system makes of it, and users' disks keep a
// journal that this machine's root may not. For the ext family, whether it
// keeps its journal (jbd2 lists the device).
inline QString fileSystemOf(const QString &path)
{
    struct statfs fs;
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (::statfs(native.constData(), &fs) != 0 || ::stat(native.constData(), &st) != 0)
        return QStringLiteral("unknown");
    switch (quint32(fs.f_type)) {
    case 0xEF53: {
        // /sys/dev/block/<major>:<minor> names the device; jbd2 keeps a
        // folder for each journal it runs, "<device>-8".
        const QString device = QFileInfo(QStringLiteral("/sys/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev)))
                                   .canonicalFilePath()
                                   .section(QLatin1Char('/'), -1);
        const bool journal = !device.isEmpty()
                             && !QDir(QStringLiteral("/proc/fs/jbd2"))
                                     .entryList({device + QStringLiteral("-*")}, QDir::Dirs | QDir::NoDotAndDotDot)
                                     .isEmpty();
        return QStringLiteral("ext2/3/4 on %1, %2").arg(device.isEmpty() ? QStringLiteral("?") : device,
                                                         journal ? QStringLiteral("with a journal") : QStringLiteral("no journal"));
    }
    case 0x01021994:
        return QStringLiteral("tmpfs (memory: flushes cost nothing)");
    case 0x58465342:
        return QStringLiteral("xfs");
    case 0x9123683E:
        return QStringLiteral("btrfs");
    case 0x794C7630:
        return QStringLiteral("overlayfs");
    case 0xF2F52010:
        return QStringLiteral("f2fs");
    default:
        return QStringLiteral("type 0x%1").arg(quint32(fs.f_type), 0, 16);
    }
}

// The heading's second line: where the rounds ran.
inline void printFileSystem(const QString &path)
{
    std::printf("  file system: %s\n", qPrintable(fileSystemOf(path)));
}

} // namespace bench
