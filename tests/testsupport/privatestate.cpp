// Linked into every test program: the user's state folder (backups, the
// notes of saves under way), the cache folder (the places of saved games
// found) and the home (where they are looked for) are folders of the test's
// own, made before main() and removed at its end, so that no test reads or
// writes what the machine's user keeps. A test that needs others sets
// XDG_STATE_HOME, XDG_CACHE_HOME or HOME itself.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

QTemporaryDir *privateState = nullptr;

void usePrivateState()
{
    privateState = new QTemporaryDir();
    const QString root = privateState->isValid() ? privateState->path() : QStringLiteral("/nonexistent/karvath-edit-test");
    qputenv("XDG_STATE_HOME", QFile::encodeName(root + QStringLiteral("/state")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    // The places of saved games are looked for in the home: an empty one of
    // the test's own, never the machine's.
    const QString home = root + QStringLiteral("/home");
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    // Nor the machine's removable media.
    qputenv("KARVATH_MEDIA_ROOTS", QByteArray());
}

void removePrivateState()
{
    delete privateState;
    privateState = nullptr;
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(usePrivateState)
Q_DESTRUCTOR_FUNCTION(removePrivateState)
