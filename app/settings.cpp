/*
 * Implements Settings as typed accessors over one owned QSettings, each reading or writing a
 * single key named in the header. Nothing is cached, so every getter reads the store when it is
 * called.
 */
#include "settings.h"

#include "framework/profile.h"
#include "savegame/backupstore.h"

#include <QSettings>

Settings::Settings(const QString &appTitle)
    : m_store(profile::open(QLatin1String(kOrganization), appTitle))
{
}

Settings::Settings(std::unique_ptr<QSettings> store)
    : m_store(std::move(store))
{
}

Settings::~Settings() = default;

int Settings::previewPages() const
{
    return m_store->value(QLatin1String(kPreviewPagesKey), 0).toInt();
}

void Settings::setPreviewPages(int pages)
{
    m_store->setValue(QLatin1String(kPreviewPagesKey), pages);
}

int Settings::backupsKept() const
{
    bool ok = false;
    const int kept = m_store->value(QLatin1String(kKeepBackupsKey)).toInt(&ok);
    // A non-numeric or negative value, such as "abc" or -1, gives backups::kDefaultKept, while a
    // stored "0" stays 0.
    return ok && kept >= 0 ? kept : backups::kDefaultKept;
}

QString Settings::savedGamesFolder() const
{
    return m_store->value(QLatin1String(kSavedGamesFolderKey)).toString();
}

void Settings::setSavedGamesFolder(const QString &folder)
{
    m_store->setValue(QLatin1String(kSavedGamesFolderKey), folder);
}

QStringList Settings::chosenPlaces() const
{
    QStringList folders = m_store->value(QLatin1String(kChosenPlacesKey)).toStringList();
    // Empty entries are dropped before the cap, so twelve stored entries with two empty ones yield
    // ten.
    folders.removeAll(QString());
    return folders.mid(0, kMaxChosenPlaces);
}

void Settings::addChosenPlace(const QString &folder)
{
    QStringList folders = chosenPlaces();
    // Removing first moves a repeated choice to the front instead of listing it twice.
    folders.removeAll(folder);
    folders.prepend(folder);
    m_store->setValue(QLatin1String(kChosenPlacesKey), folders.mid(0, kMaxChosenPlaces));
}

QString Settings::fileName() const
{
    return m_store->fileName();
}

void Settings::remove(const QString &appTitle)
{
    profile::remove(QLatin1String(kOrganization), appTitle);
}
