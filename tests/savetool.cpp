// Opens a saved game, sets every attribute to one value and saves it, the
// way the program does. Exit code 0: saved without a message; 1: the save
// failed, 2: the saved game could not even be opened; either way the
// messages the user would read are on standard output.
//
// With --hold it plays another program writing a file instead: it opens the
// file for writing, exclusively, says "held" and keeps it until its standard
// input ends.
#include "testsupport.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvsavetool <variables file> <value>\n       kvsavetool --hold <file>\n");
        return 2;
    }
    if (std::strcmp(argv[1], "--hold") == 0) {
        SharedFile held;
        if (!held.open(QString::fromLocal8Bit(argv[2]), SharedFile::WriteExclusive))
            return 2;
        std::puts("held");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    CommittingDocument editor(uint8_t(QByteArray(argv[2]).toInt()));
    const bool opened = editor.doc.OpenDocumentFile(QString::fromLocal8Bit(argv[1])) != nullptr;
    const bool saved = opened && editor.doc.DoFileSave();
    const QByteArray texts = editor.host.texts().join(QLatin1Char('\n')).toUtf8();
    std::fwrite(texts.constData(), 1, size_t(texts.size()), stdout);
    if (!opened)
        return 2;
    return saved && editor.host.boxes.isEmpty() ? 0 : 1;
}
