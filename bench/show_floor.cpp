// The floor `karvath-save show` is measured against: the least a Qt Core
// program does to read a saved game's two files as the tool reads them (the
// variables file up to 65,535 bytes, the tree file's first 512) and print one
// line.
//
//   bench_show_floor <variables file>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2)
        return 64;
    QFile vars(args[1]);
    QFile tree(QFileInfo(args[1]).dir().filePath(QStringLiteral("savetree.dat")));
    if (!vars.open(QIODevice::ReadOnly) || !tree.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray varsBytes = vars.read(65535);
    const QByteArray treeBytes = tree.read(512);
    std::printf("%s %d %d\n", varsBytes.constData(), int(varsBytes.size()), int(treeBytes.size()));
    return 0;
}
