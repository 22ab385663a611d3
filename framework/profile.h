#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings store of the program: Qt's per-user settings of the
// organisation "Local AppWizard-Generated Applications" and the application
// named by the program's title (on this system a file in the user's
// configuration folder). Reading a store that cannot be opened gives
// nothing, and writing to it does nothing; nobody is told.
namespace profile {

inline constexpr char kRegistryKey[] = "Local AppWizard-Generated Applications";

// Every key the program keeps in the store, in one place.
inline constexpr char kPreviewPagesKey[] = "Settings/PreviewPages";
// How many backups of each saved game are kept; 0 turns backups off
// (backups::keptFrom reads it).
inline constexpr char kKeepBackupsKey[] = "Settings/KeepBackups";
// The folder the Saved Games dialog lists, once the user has chosen one.
inline constexpr char kSavedGamesFolderKey[] = "Settings/SavedGamesFolder";
// The recent-file list's section: "File1", "File2"... in it, newest first.
inline constexpr char kRecentFileListSection[] = "Recent File List";

std::unique_ptr<QSettings> open(const QString &registryKey, const QString &appName);

// Removes the application's settings, and the organisation's folder when
// nothing else is left in it.
void remove(const QString &registryKey, const QString &appName);

} // namespace profile
