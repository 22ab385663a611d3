/*
 * Checks that every text a user sees has gone through translation. A MarkingTranslator, installed
 * before any widget is built, wraps each text it translates in guillemets. collect records each
 * non-empty text without them, along with where it was found. The window test loads a saved game
 * and runs pending events and an idle pass before reading its texts; each test ends by comparing
 * one known text with its marked form, so the check cannot pass on texts it never saw.
 */
#include "frame/caboutdlg.h"
#include "frame/karvathframe.h"
#include "form/karvatheditview.h"
#include "framework/fileresult.h"
#include "framework/strings.h"
#include "res/formtemplate.h"
#include "res/resource.h"
#include "savegame/karvatheditdoc.h"
#include "testsupport.h"
#include "testsupport/markingtranslator.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

namespace {

// Empty texts pass, since there is nothing to mark; a label reading Luck: would be recorded as
// "label: Luck:".
void collect(QStringList &untranslated, const QString &where, const QString &text)
{
    if (!text.isEmpty() && !(text.startsWith(QStringLiteral("«")) && text.endsWith(QStringLiteral("»"))))
        untranslated << QStringLiteral("%1: %2").arg(where, text);
}

} // namespace

class TestTranslatable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths away from the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        // Installed before any widget exists, so every text built during the tests is passed
        // through it.
        QCoreApplication::installTranslator(&m_translator);
    }
    void everyTextOfTheWindowIsTranslated();
    void everyTextOfTheAboutBoxIsTranslated();
    void frameworkTextsAreTranslatedInTheirOwnContext();

private:
    MarkingTranslator m_translator;
};

void TestTranslatable::everyTextOfTheWindowIsTranslated()
{
    FakeHost host;
    CKarvathEditDoc doc(&host);
    CKarvathFrame frame(&doc);
    // A reader with every bit set, so the indicator panes show a fixed state rather than the
    // keyboard's.
    frame.setLockKeyReader([] { return ~0u; });
    QVERIFY(frame.LoadFrame());
    QTemporaryDir dir;
    QVERIFY(doc.OpenDocumentFile(fixture::SavedGame(dir.path()).vars));
    frame.OnUpdateFrameTitle();
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCoreApplication::processEvents();
    // Run after the queued events so the texts set at idle time are in place before they are read.
    frame.OnIdle();

    QStringList untranslated;
    collect(untranslated, "caption", frame.windowTitle());
    collect(untranslated, "message pane", frame.GetMessageText());
    for (int pane = 1; pane <= 3; ++pane)
        collect(untranslated, "indicator", frame.indicatorPane(pane)->text());
    for (QAction *popup : frame.menuBar()->actions()) {
        collect(untranslated, "menu", popup->text());
        for (QAction *item : popup->menu()->actions()) {
            collect(untranslated, "menu item", item->text());
            collect(untranslated, "status tip", item->statusTip());
        }
    }
    for (QAction *a : frame.toolBar()->actions()) {
        if (a->isSeparator())
            continue;
        QWidget *button = frame.toolBar()->widgetForAction(a);
        collect(untranslated, "tooltip", button->toolTip());
        // The accessible name is checked as well, since assistive tools read it instead of the
        // tooltip.
        collect(untranslated, "button name", QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name));
    }
    CKarvathEditView *view = frame.GetActiveView();
    // Each control of the character form is fetched by id; only labels have text to read, but
    // every control's accessible description is checked.
    for (const dialog::ControlTemplate &c : res::kCharacterFormControls) {
        QWidget *control = view->GetDlgItem(c.id);
        if (auto *label = qobject_cast<QLabel *>(control))
            collect(untranslated, "label", label->text());
        collect(untranslated, "description", control->accessibleDescription());
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // The check sees the texts at all: the labels are there and marked.
    QCOMPARE(qobject_cast<QLabel *>(view->GetDlgItem(res::IDC_LUCK_LABEL))->text(), QStringLiteral("«Luck:»"));
}

void TestTranslatable::everyTextOfTheAboutBoxIsTranslated()
{
    CAboutDlg dialog;
    QStringList untranslated;
    collect(untranslated, "caption", dialog.windowTitle());
    for (QLabel *label : dialog.findChildren<QLabel *>())
        collect(untranslated, "text", label->text());
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        collect(untranslated, "button", button->text());
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // The check sees the texts at all: the title is there and marked.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("IDC_ABOUT_TITLE"))->text(), QStringLiteral("«Karvath Editor v1.0»"));
}

void TestTranslatable::frameworkTextsAreTranslatedInTheirOwnContext()
{
    // Cleared so only the contexts of the two calls below are counted, one entry for each call.
    m_translator.contexts.clear();
    QCOMPARE(framework::loadString(framework::AFX_IDS_UNTITLED), QStringLiteral("«Untitled»"));
    QCOMPARE(fileErrorText(FileCause::DiskFull, QStringLiteral("/s/savevars.dat")),
             QStringLiteral("«Disk full while accessing /s/savevars.dat.»"));
    QCOMPARE(m_translator.contexts, (QStringList{"Framework", "Framework"}));
}

QTEST_MAIN(TestTranslatable)
#include "tst_translatable.moc"
