#pragma once

#include <QString>

#include <memory>

class QSettings;

// A per-user settings store, as the platform keeps one per application:
// Qt's per-user settings of the organisation `registryKey` and the
// application `appName` (on this system a file in the user's configuration
// folder). Which keys a program keeps there is the program's own.
namespace profile {

std::unique_ptr<QSettings> open(const QString &registryKey, const QString &appName);

// Removes the application's settings, and the organisation's folder when
// nothing else is left in it.
void remove(const QString &registryKey, const QString &appName);

} // namespace profile
