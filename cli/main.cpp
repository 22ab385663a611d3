#include "console.h"
#include "karvathsave.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // Before anything opens a file: see StdConsole.
    StdConsole console;
    // A reader that ends early is reported, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    KarvathSave tool(console);
    return tool.run(QCoreApplication::arguments().mid(1));
}
