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
inline constexpr char kPreviewPagesKey[] = "Settings/PreviewPages";

std::unique_ptr<QSettings> open(const QString &registryKey, const QString &appName);

// Removes the application's settings, and the organisation's folder when
// nothing else is left in it.
void remove(const QString &registryKey, const QString &appName);

} // namespace profile
