// Opens a saved game, sets every attribute to one value and saves it, the
// way the program does. Exit code 0: saved without a message; 1: the save
// failed and the messages the user would read are on standard output;
// 2: the saved game could not even be opened.
#include "savegame/attributes.h"
#include "savegame/karvatheditdoc.h"

#include "testsupport.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvsavetool <variables file> <value>\n");
        return 2;
    }
    FakeHost host;
    FakeView view;
    CKarvathEditDoc doc(&host);
    doc.SetView(&view);
    const int value = QByteArray(argv[2]).toInt();
    view.onCommit = [&] {
        for (const savegame::Attribute &a : savegame::kAttributes)
            savegame::writeAttribute(doc, a, uint8_t(value));
    };
    if (!doc.OpenDocumentFile(QString::fromLocal8Bit(argv[1])))
        return 2;
    const bool saved = doc.DoFileSave();
    const QByteArray texts = host.texts().join(QLatin1Char('\n')).toUtf8();
    std::fwrite(texts.constData(), 1, size_t(texts.size()), stdout);
    return saved && host.boxes.isEmpty() ? 0 : 1;
}
