/*
 * Opens and removes an application's per-user QSettings store; remove() clears the store, deletes
 * its file, then tries to remove the organisation's folder.
 */
#include "profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace profile {

std::unique_ptr<QSettings> open(const QString &registryKey, const QString &appName)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, registryKey, appName);
}

void remove(const QString &registryKey, const QString &appName)
{
    QString fileName;
    {
        // Scoped so the store is destroyed, writing its cleared state, before its file is deleted
        // below.
        const std::unique_ptr<QSettings> store = open(registryKey, appName);
        store->clear();
        fileName = store->fileName();
    }
    QFile::remove(fileName);
    // rmdir refuses a folder that still holds another application's settings.
    const QFileInfo info(fileName);
    if (info.absoluteDir().dirName() == registryKey)
        QDir().rmdir(info.absolutePath());
}

} // namespace profile
