// Linked into every test program: the user's state folder, where the
// program keeps backups and the notes of saves under way, is a folder of the
// test's own, made before main() and removed at its end, so that no test
// ever writes where the machine's user keeps theirs. A test that needs a
// state folder of its own sets XDG_STATE_HOME itself, as before.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

QTemporaryDir *privateState = nullptr;

void usePrivateState()
{
    privateState = new QTemporaryDir();
    if (privateState->isValid())
        qputenv("XDG_STATE_HOME", QFile::encodeName(privateState->filePath(QStringLiteral("state"))));
    else
        qputenv("XDG_STATE_HOME", QByteArray("/nonexistent/karvath-edit-test-state"));
}

void removePrivateState()
{
    delete privateState;
    privateState = nullptr;
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(usePrivateState)
Q_DESTRUCTOR_FUNCTION(removePrivateState)
