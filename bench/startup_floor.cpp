// The floor the program's start-up is measured against: the least a Qt
// program does to show a main window with the same bars and nine fields.
#include "startup_shown.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

// The floor program measured against the real start-up: it builds one main window with menus, a
// toolbar, a status bar and a nine-row form, then shows it, and the start-up filter ends the
// process at that first exposure.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ExitWhenShown exitWhenShown;
    // The filter sits on the application, so it sees events for every object, and it is installed
    // before any window exists so the first exposure cannot be missed.
    app.installEventFilter(&exitWhenShown);

    QMainWindow window;
    window.setWindowTitle("Untitled - Floor");
    // Each row is a menu title followed by up to five item texts; a shorter row ends with nullptr,
    // which is where the inner loop stops.
    const char *const menus[][6] = {
        {"&File", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Recent File", "E&xit\tCtrl+Q", nullptr},
        {"&Edit", "&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", nullptr},
        {"&View", "&Toolbar", "&Status Bar", nullptr, nullptr, nullptr},
        {"&Help", "&About...", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto &menu : menus) {
        QMenu *popup = window.menuBar()->addMenu(menu[0]);
        // The loop stops at six entries or at the first nullptr, whichever comes first; for
        // example, Help adds only "&About...".
        for (int i = 1; i < 6 && menu[i]; ++i)
            popup->addAction(menu[i]);
    }

    QToolBar *toolBar = window.addToolBar("Toolbar");
    toolBar->setIconSize(QSize(16, 15));
    // One gray pixmap of the toolbar's 16 by 15 icon size serves as every button's icon.
    QPixmap image(16, 15);
    image.fill(Qt::gray);
    for (int i = 0; i < 8; ++i) {
        // The separators come before buttons 4 and 7, so the eight buttons fall into groups of 3,
        // 3 and 2.
        if (i == 3 || i == 6)
            toolBar->addSeparator();
        toolBar->addAction(QIcon(image), QString("Button %1").arg(i + 1));
    }

    window.statusBar()->addWidget(new QLabel("Ready"), 1);
    for (const char *text : {"CAP", "NUM", "SCRL"})
        window.statusBar()->addPermanentWidget(new QLabel(text));

    // These widgets are created without a parent; setWidget and setCentralWidget hand them to the
    // scroll area and the window, which then own them.
    auto *scroll = new QScrollArea;
    auto *form = new QWidget;
    auto *grid = new QGridLayout(form);
    for (int row = 0; row < 9; ++row) {
        grid->addWidget(new QLabel(QString("Field %1:").arg(row + 1)), row, 0);
        grid->addWidget(new QLineEdit(QString::number(row * 10)), row, 1);
    }
    scroll->setWidget(form);
    window.setCentralWidget(scroll);
    window.show();
    // The event loop ends through _exit in the filter once the window is exposed, so this return
    // is not normally reached.
    return app.exec();
}
