/*
 * Program entry: a help or version request is answered on standard output and ends the run before
 * the application object is made; any other command line goes to CKarvathEditApp, whose Run
 * returns the exit code.
 */
#include "karvatheditapp.h"
#include "uiprobe.h"

#include "res/resource.h"
#include "res/strings.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

// Answered before the application object exists, so that neither needs a display.
bool answerWithoutDisplay(int argc, char *argv[], int *exitCode)
{
    // Every argument after the program's name is checked in order, so "-h" after a file name still
    // prints the help, and whichever of the two requests comes first wins.
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            const QByteArray help = QCoreApplication::translate("main",
                       "Usage: karvath-edit [FILE]\n"
                       "       karvath-edit -p|-pt FILE\n"
                       "       karvath-edit -Unregister [-Embedding]\n"
                       "       karvath-edit --help | --version\n"
                       "\n"
                       "Edits a character's attributes in a Karvath saved game. FILE is the\n"
                       "saved game's variables file (savevars.dat). Without FILE the editor\n"
                       "starts with an empty, untitled document.\n"
                       "\n"
                       "  -p, -pt FILE      open FILE in a hidden window and end (nothing is printed)\n"
                       "  -Unregister       remove the editor's settings and end\n"
                       "  -Unregserver      the same\n"
                       "  -Embedding        with -Unregister: say nothing\n"
                       "  -dde, -Automation start as without arguments\n"
                       "  -h, --help        print this summary and exit\n"
                       "  -v, --version     print the name and version and exit\n").toLocal8Bit();
            // The summary goes to standard output in the local encoding, and the run ends with
            // code 0 before any window could be made.
            std::fputs(help.constData(), stdout);
            *exitCode = 0;
            return true;
        }
        if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
            const QByteArray title = res::loadString(res::AFX_IDS_APP_TITLE).toUtf8();
            // Prints the title from the program's string table, followed by the version the build
            // defines.
            std::printf("%s %s\n", title.constData(), KV_VERSION);
            *exitCode = 0;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    int exitCode = 0;
    if (answerWithoutDisplay(argc, argv, &exitCode))
        return exitCode;
    CKarvathEditApp app(argc, argv);
    // Installed only once the application object exists, and before Run begins start-up.
    UiProbe::installFromEnvironment();
    return app.Run();
}
