#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// The program's per-user settings: Qt's per-user settings of the
// organisation kOrganization and the application named by the program's
// title (on this system a file in the user's configuration folder). Every
// key the program keeps is named here, and read and written only through
// this object. Reading a store that cannot be opened gives the defaults,
// and writing to it does nothing; nobody is told. The window and
// karvath-save share it: both keep the number of backups it gives.
class Settings
{
public:
    static constexpr char kOrganization[] = "Local AppWizard-Generated Applications";
    static constexpr char kPreviewPagesKey[] = "Settings/PreviewPages";
    // How many backups of each saved game are kept; 0 turns backups off.
    static constexpr char kKeepBackupsKey[] = "Settings/KeepBackups";
    // The folder the Saved Games dialog lists, once the user has chosen one.
    static constexpr char kSavedGamesFolderKey[] = "Settings/SavedGamesFolder";
    // The folders chosen in the Saved Games dialog, each kept as a place.
    static constexpr char kChosenPlacesKey[] = "Settings/ChosenPlaces";
    // The recent-file list's section: "File1", "File2"... in it, newest first.
    static constexpr char kRecentFileListSection[] = "Recent File List";

    // The store of the program titled `appTitle`.
    explicit Settings(const QString &appTitle);
    // The same kept in `store`, for tests.
    explicit Settings(std::unique_ptr<QSettings> store);
    ~Settings();
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    int previewPages() const;
    void setPreviewPages(int pages);
    // The stored count when it is a whole number of 0 or more, else
    // backups::kDefaultKept.
    int backupsKept() const;
    QString savedGamesFolder() const;
    void setSavedGamesFolder(const QString &folder);
    // The folders chosen in the Saved Games dialog, newest first.
    QStringList chosenPlaces() const;
    // Keeps `folder` first among them (at most kMaxChosenPlaces).
    void addChosenPlace(const QString &folder);
    static constexpr int kMaxChosenPlaces = 10;

    // The file that holds the settings, for the user to edit.
    QString fileName() const;
    // The store itself, for the recent-file list, which reads and writes
    // its own section (kRecentFileListSection).
    QSettings &store() { return *m_store; }

    // Removes the settings of the program titled `appTitle`, and the
    // organisation's folder when nothing else is left in it.
    static void remove(const QString &appTitle);

private:
    std::unique_ptr<QSettings> m_store;
};
