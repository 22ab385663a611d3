#include "console.h"
#include "karvathsave.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    StdConsole console;
    KarvathSave tool(console);
    return tool.run(QCoreApplication::arguments().mid(1));
}
