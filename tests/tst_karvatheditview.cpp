/*
 * Qt Test cases drive the character form view against a real document, opening saved games written
 * into a temporary folder. They check the fields, the bytes in the document's record and on disk,
 * the boxes and answers the fake host keeps, focus and Tab order, accessibility, how the window
 * fits the form, and the message bar fed by the file watch. Harness builds the document, the view
 * and the main window together and wires the host to the view, so every later open refills the
 * form. WatchedHarness adds a watched game whose files it rewrites by rename. Tests on the bar
 * wait up to kBarTimeout for the watch to report.
 */
#include "form/karvatheditview.h"

#include "res/formtemplate.h"
#include "res/resource.h"
#include "savegame/savedgamerecord.h"
#include "testsupport/faults.h"
#include "framework/sysio.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/messages.h"

#include "framework/filewatch.h"
#include "framework/gui/messagebar.h"

#include "testsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>

#include <cstring>
#include <memory>

using namespace savegame;

namespace {

using fixture::SavedGame;

using fixture::kAttributeValues;
// A second game's eight attribute values, in the order fields() reads them (Strength first, Luck
// last); loading it shows Strength 1 and Luck 8, so a reload is easy to tell from typed text.
const QList<int> kValuesB = {1, 2, 3, 4, 5, 6, 7, 8};

// The application as far as the form sees it: the frame's initial update
// after an open reaches the view.
class ViewHost : public FakeHost
{
public:
    // Set by Harness after the document is built; while null, initial updates stop at the base
    // host.
    CKarvathEditView *view = nullptr;

    // Runs the base host's handling first, then refills the form, so each successful open reaches
    // the view the way a frame's initial update would.
    void InitialUpdateFrame() override
    {
        FakeHost::InitialUpdateFrame();
        // The document takes the host in its constructor, before Harness can set the view.
        if (view)
            view->OnInitialUpdate();
    }
};

// One document and its form in a plain main window, as the program holds them.
struct Harness {
    // Declaration order matters. host must precede doc, which keeps its address. window is
    // destroyed first and deletes the view it owns, so the view never outlives the document it
    // points to.
    QTemporaryDir dir;
    ViewHost host;
    CKarvathEditDoc doc{&host};
    QMainWindow window;
    CKarvathEditView *view = nullptr;

    Harness()
    {
        // Owned by window once it is set as the central widget; the raw pointer is only a handle.
        view = new CKarvathEditView(&doc);
        window.setCentralWidget(view);
        // From here on, every open routes its initial update through the host to this view.
        host.view = view;
        // The first fill happens with no game loaded; showFieldsMessage relies on the controls
        // being hidden at this point.
        view->OnInitialUpdate();
    }

    // A saved game in the harness's folder; opening it checks that it was written.
    SavedGame save(const QString &folder, const QByteArray &vars, const QByteArray &tree)
    {
        return fixture::SavedGame(dir.filePath(folder), vars, tree);
    }
    SavedGame save(const QString &folder, const QList<int> &values)
    {
        // A 200-byte variables file and a 1000-byte tree file, with the attributes set to
        // `values`.
        return SavedGame(dir.filePath(folder), {.varsSize = 200, .treeSize = 1000, .values = values});
    }

    bool open(const QString &path)
    {
        // OpenDocumentFile gives null when the open fails or is refused, for example by a Cancel
        // answer to the save prompt.
        const bool ok = doc.OpenDocumentFile(path) != nullptr;
        QCoreApplication::processEvents();  // the posted WM_SHOW_FIELDS
        return ok;
    }

    // Null for ids that are not line edits, such as the labels, which are QLabels.
    QLineEdit *edit(int id) const { return qobject_cast<QLineEdit *>(view->GetDlgItem(id)); }

    // Replaces the whole text through key events, as a user would, instead of setText.
    void type(int id, const QString &text) const
    {
        QLineEdit *field = edit(id);
        field->selectAll();
        // keyClicks with an empty string sends nothing, so the selected text is removed with
        // Delete.
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
    }

    // Copies the record's whole fixed-size buffer (its sizeof), not just the loaded bytes.
    // Comparisons therefore also cover bytes past the file's end.
    QByteArray varsBuffer() const
    {
        return QByteArray(reinterpret_cast<const char *>(doc.Record().m_varsBuffer), sizeof doc.Record().m_varsBuffer);
    }
    // commitWritesEveryAttributeIntoAllFourCopies expects the tree file to be this block followed
    // by the file's own bytes from 512 on, so the block stands for the tree file's first 512
    // bytes.
    QByteArray treeBlock() const
    {
        return QByteArray(reinterpret_cast<const char *>(doc.Record().m_treeBlock), sizeof doc.Record().m_treeBlock);
    }
};

} // namespace

// Groups follow the slot list: field exchange and commit, how loaded bytes show, the show message
// and focus, window fitting, save prompts, and the message bar driven by the file watch.
class TestKarvathEditView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void takesFieldText_data();
    void takesFieldText();
    void reportsFirstFailureInExchangeOrder_data();
    void reportsFirstFailureInExchangeOrder();
    void commitWritesEveryAttributeIntoAllFourCopies();
    void commitSkipsCopiesPastTheLoadedBytes();
    void failedValidationStopsTheSave();

    void showsBytesUnsigned_data();
    void showsBytesUnsigned();
    void showsNameUpToItsNul();
    void typedTextSurvivesDrawingButNotALoad();
    void messageBoxOverTheFormKeepsTypedText();

    void showFieldsMessage_data();
    void showFieldsMessage();
    void nameFieldTakesNoFocusOrInput();
    void passesItsFocusToAField();
    void fieldsPairControlsLabelsAndFileOffsets();
    void screenReadersReadEachLabelThenItsFieldInTabOrder();

    void fitsWindowToFormAfterEveryLoad_data();
    void fitsWindowToFormAfterEveryLoad();
    void fitsWindowBeforeItIsShown();
    void scrollsWhenWindowIsSmallerThanForm();

    void typingMarksDocumentModified();
    void asksBeforeReplacingOrClosing_data();
    void asksBeforeReplacingOrClosing();
    void reopeningTheLoadedGameKeepsEdits();

    void messageBarTellsWhatTheWatchFound_data();
    void messageBarTellsWhatTheWatchFound();
    void messageBarReloadAndKeep_data();
    void messageBarReloadAndKeep();
    void messageBarNeverTakesTheFocusAndIsReachedByKeys();
    void messageBarIsAnAlertForScreenReaders();
    void messageBarGivesBackWhatItTook();
    void keepThenSaveWritesOnlyTheUsersChanges();
    void loadTellsOfDisagreeingCopiesAndAReadOnlyGame_data();
    void loadTellsOfDisagreeingCopiesAndAReadOnlyGame();
};

void TestKarvathEditView::initTestCase()
{
    // Points QStandardPaths at Qt's test locations, so runs do not touch the user's real settings
    // or files.
    QStandardPaths::setTestModeEnabled(true);
}

void TestKarvathEditView::takesFieldText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");  // -1: rejected
    QTest::addColumn<QString>("message");

    // The two rejection texts: one for text that is not a number, one for a number outside 0..99.
    const QString positive = QStringLiteral("Please enter a positive integer.");
    const QString range = QStringLiteral("Please enter an integer between 0 and 99.");

    // One row per outcome the form gives; which texts convert to what is
    // the data exchange's own test.
    QTest::newRow("42") << QStringLiteral(" +042\t") << 42 << QString();
    QTest::newRow("0") << QStringLiteral("0") << 0 << QString();
    QTest::newRow("99") << QStringLiteral("99") << 99 << QString();
    // Text after a run of 30 spaces is ignored, so the field still gives 7.
    QTest::newRow("7, 30 spaces, anything") << QStringLiteral("7") + QString(30, u' ') + QStringLiteral("x-1 abc")
                                            << 7 << QString();
    QTest::newRow("abc") << QStringLiteral("abc") << -1 << positive;
    QTest::newRow("100") << QStringLiteral("100") << -1 << range;
    // A number too large for any integer is reported as out of range, not as a non-number.
    QTest::newRow("99999999999") << QStringLiteral("99999999999") << -1 << range;
}

// Fills Strength with setText and commits through WM_COMMIT_FIELDS: 0 means taken, 1 means
// rejected. On success, the member and both the first variables-file copy and the last tree-file
// copy hold the value. On rejection, one OK box carries the message, the field gets the focus with
// its whole text selected, and neither buffer changes.
void TestKarvathEditView::takesFieldText()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, message);

    Harness h;
    QVERIFY(h.open(h.save(QStringLiteral("a"), kAttributeValues).vars));
    h.edit(res::IDC_STRENGTH)->setText(text);
    // Snapshots taken before the commit prove that a rejected commit writes nothing.
    const QByteArray vars = h.varsBuffer();
    const QByteArray tree = h.treeBlock();

    const LRESULT result = SendMessage(h.view, WM_COMMIT_FIELDS, 0, 0);

    if (value >= 0) {
        QCOMPARE(result, LRESULT(0));
        QVERIFY(h.host.boxes.isEmpty());
        QCOMPARE(h.view->m_nStrength, quint32(value));
        // Copies 0 and 1 lie in the variables file and copies 2 and 3 in the tree file, so this
        // checks the first and the last.
        QCOMPARE(fixture::copyIn(h.varsBuffer(), Strength, 0), value);
        QCOMPARE(fixture::copyIn(h.treeBlock(), Strength, 3), value);
        return;
    }
    QCOMPARE(result, LRESULT(1));
    QCOMPARE(h.host.texts(), QStringList{message});
    QCOMPARE(h.host.boxes.first().buttons, AppHost::Ok);
    QCOMPARE(h.window.focusWidget(), h.edit(res::IDC_STRENGTH));
    QCOMPARE(h.edit(res::IDC_STRENGTH)->selectedText(), text);
    QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), text);
    QCOMPARE(h.varsBuffer(), vars);
    QCOMPARE(h.treeBlock(), tree);
}

void TestKarvathEditView::reportsFirstFailureInExchangeOrder_data()
{
    // Fields in exchange order: Agility, name, Endurance, Integrity, Luck,
    // Personality, Speed, Strength, Will Power.
    QTest::addColumn<QString>("luck");
    QTest::addColumn<QString>("strength");
    // The id of the field that must end up focused and selected.
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("message");
    // What m_nLuck must hold after the commit: the loaded 80 when Luck is never taken, or the
    // parsed number when only its range fails.
    QTest::addColumn<quint32>("luckMember");

    // Agility's "-3" fails first because Agility leads the exchange order, so the good Luck "5" is
    // never read.
    QTest::newRow("agility and strength both bad")
        << QStringLiteral("5") << QStringLiteral("abc") << int(res::IDC_AGILITY)
        << QStringLiteral("Please enter a positive integer.") << 80u;
    // Endurance and Integrity come before Luck and are taken (11, 12); Strength comes after and is
    // never read.
    QTest::newRow("luck rejected: earlier taken, later unread")
        << QStringLiteral("x") << QStringLiteral("abc") << int(res::IDC_LUCK)
        << QStringLiteral("Please enter a positive integer.") << 80u;
    // "150" parses, so the member takes 150 before the range check rejects it.
    QTest::newRow("luck out of range keeps its number")
        << QStringLiteral("150") << QStringLiteral("abc") << int(res::IDC_LUCK)
        << QStringLiteral("Please enter an integer between 0 and 99.") << 150u;
}

void TestKarvathEditView::reportsFirstFailureInExchangeOrder()
{
    QFETCH(QString, luck);
    QFETCH(QString, strength);
    QFETCH(int, failing);
    QFETCH(QString, message);
    QFETCH(quint32, luckMember);

    Harness h;
    QVERIFY(h.open(h.save(QStringLiteral("a"), kAttributeValues).vars));
    // Focus checks need a shown, exposed window.
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    h.edit(res::IDC_ENDURANCE)->setText(QStringLiteral("11"));
    h.edit(res::IDC_INTEGRITY)->setText(QStringLiteral("12"));
    h.edit(res::IDC_LUCK)->setText(luck);
    h.edit(res::IDC_STRENGTH)->setText(strength);
    if (failing == res::IDC_AGILITY)
        h.edit(res::IDC_AGILITY)->setText(QStringLiteral("-3"));
    // The focus starts away from the failing field so the test can see when it moves.
    h.edit(res::IDC_WILLPOWER)->setFocus();
    QWidget *focusWhileBoxUp = nullptr;
    // Records the focus at the moment the box is shown.
    h.host.onMessageBox = [&] { focusWhileBoxUp = h.window.focusWidget(); };

    // Calls the handler directly instead of sending the message; the result must be the same 1.
    QCOMPARE(h.view->OnCommitFields(0, 0), LRESULT(1));

    QCOMPARE(h.host.texts(), QStringList{message});
    QCOMPARE(focusWhileBoxUp, h.edit(res::IDC_WILLPOWER));  // the focus moves once the box is gone
    QCOMPARE(h.window.focusWidget(), h.edit(failing));
    QCOMPARE(h.edit(failing)->selectedText(), h.edit(failing)->text());
    if (failing == res::IDC_AGILITY) {
        // Agility is rejected first, so its member keeps the loaded 40. Endurance keeps 50 even
        // though its field says 11.
        QCOMPARE(h.view->m_nAgility, 40u);
        QCOMPARE(h.view->m_nEndurance, 50u);  // not read
    } else {
        QCOMPARE(h.view->m_nEndurance, 11u);
        QCOMPARE(h.view->m_nIntegrity, 12u);
    }
    QCOMPARE(h.view->m_nLuck, luckMember);
    // Strength comes after every failing field, so it keeps the loaded 10 in every row.
    QCOMPARE(h.view->m_nStrength, 10u);
}

void TestKarvathEditView::commitWritesEveryAttributeIntoAllFourCopies()
{
    Harness h;
    // Four different copies of Strength: 10, 11 in the variables file, 12, 13 in the tree file.
    QByteArray vars = fixture::variables(300, "Brann", kAttributeValues);
    QByteArray tree = fixture::tree(10000, kAttributeValues);
    fixture::setCopy(vars, Strength, 1, 11);
    fixture::setCopy(tree, Strength, 2, 12);
    fixture::setCopy(tree, Strength, 3, 13);
    const SavedGame game = h.save(QStringLiteral("a"), vars, tree);
    QVERIFY(h.open(game.vars));
    // The field shows copy 0, the 10, and not any of the disagreeing copies.
    QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), QStringLiteral("10"));

    h.type(res::IDC_LUCK, QStringLiteral("99"));
    h.type(res::IDC_WILLPOWER, QStringLiteral("0"));
    QList<int> values = kAttributeValues;
    values[Luck] = 99;
    values[WillPower] = 0;
    // withCopies writes every attribute's copies into the buffer as it now is. Strength's copies
    // go from 10, 11, 12, 13 to 10 everywhere, and Luck and Will Power take 99 and 0.
    const QByteArray wantVars = fixture::withCopies(h.varsBuffer(), values, fixture::VarsFile);
    const QByteArray wantTree = fixture::withCopies(h.treeBlock(), values, fixture::TreeFile);

    QCOMPARE(h.view->OnCommitFields(0, 0), LRESULT(0));
    QCOMPARE(h.varsBuffer(), wantVars);
    QCOMPARE(h.treeBlock(), wantTree);

    // And the save carries exactly these bytes to disk.
    QVERIFY(h.doc.DoFileSave());
    QVERIFY(h.host.boxes.isEmpty());
    // Only the 300 loaded bytes are written back, even though the buffer is larger.
    QCOMPARE(fixture::read(game.vars), wantVars.left(300));
    // The tree file's first 512 bytes come from the block; the rest of the 10000-byte file stays
    // as it was written.
    QCOMPARE(fixture::read(game.tree), wantTree + tree.mid(512));
    QVERIFY(!h.doc.IsModified());
}

void TestKarvathEditView::commitSkipsCopiesPastTheLoadedBytes()
{
    Harness h;
    // 80 bytes: the second copies of Endurance, Personality, Speed and Luck lie past the end.
    const SavedGame game = h.save(QStringLiteral("short"), fixture::variables(80, "Cy", kAttributeValues), QByteArray());
    QVERIFY(h.open(game.vars));
    // Whole-buffer snapshot, used to prove nothing was written past the 80 loaded bytes.
    const QByteArray before = h.varsBuffer();

    QCOMPARE(h.view->OnCommitFields(0, 0), LRESULT(0));
    // The second copies that would fall past byte 80 are not written, even in memory.
    QCOMPARE(h.varsBuffer().mid(80), before.mid(80));
    QVERIFY(h.doc.DoFileSave());
    // The save keeps the file at its loaded length.
    QCOMPARE(fixture::read(game.vars).size(), 80);
}

void TestKarvathEditView::failedValidationStopsTheSave()
{
    Harness h;
    const SavedGame game = h.save(QStringLiteral("a"), kAttributeValues);
    QVERIFY(h.open(game.vars));
    const QByteArray varsFile = fixture::read(game.vars);
    const QByteArray treeFile = fixture::read(game.tree);
    // Speed is valid, but Personality comes before it in exchange order and is out of range.
    h.type(res::IDC_SPEED, QStringLiteral("12"));
    h.type(res::IDC_PERSONALITY, QStringLiteral("120"));

    // A rejected commit makes DoFileSave return false without opening either file for writing.
    QVERIFY(!h.doc.DoFileSave());

    QCOMPARE(h.host.texts(), QStringList{QStringLiteral("Please enter an integer between 0 and 99.")});
    QCOMPARE(h.window.focusWidget(), h.edit(res::IDC_PERSONALITY));
    // The document stays modified, and the typed Speed survives for another attempt.
    QVERIFY(h.doc.IsModified());
    QCOMPARE(fixture::read(game.vars), varsFile);
    QCOMPARE(fixture::read(game.tree), treeFile);
    QCOMPARE(h.host.recentFiles, QStringList{game.vars});  // from the open only
    QCOMPARE(h.edit(res::IDC_SPEED)->text(), QStringLiteral("12"));
}

// Bytes of 128 and above must show as 128..255, never as negative numbers.
void TestKarvathEditView::showsBytesUnsigned_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("text");
    QTest::newRow("42") << 42 << QStringLiteral("42");
    QTest::newRow("100") << 100 << QStringLiteral("100");
    QTest::newRow("128") << 128 << QStringLiteral("128");
    QTest::newRow("255") << 255 << QStringLiteral("255");
}

void TestKarvathEditView::showsBytesUnsigned()
{
    QFETCH(int, byte);
    QFETCH(QString, text);

    Harness h;
    QList<int> values = kAttributeValues;
    values[Endurance] = byte;
    QVERIFY(h.open(h.save(QStringLiteral("a"), values).vars));

    QCOMPARE(h.edit(res::IDC_ENDURANCE)->text(), text);
    QCOMPARE(h.view->m_nEndurance, quint32(byte));
    // A wide Endurance byte leaves the neighbouring Strength field intact.
    QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), QStringLiteral("10"));
    // Loading an out-of-range value does not count as an edit.
    QVERIFY(!h.doc.IsModified());
    // Above 99 it must be lowered before a save can go through.
    QCOMPARE(h.view->OnCommitFields(0, 0), LRESULT(byte > 99 ? 1 : 0));
}

void TestKarvathEditView::showsNameUpToItsNul()
{
    Harness h;
    QByteArray vars = fixture::variables(200, "Al", kAttributeValues);  // non-zero bytes follow the NUL up to offset 31
    // Confirms the fixture really leaves non-zero bytes after "Al"'s NUL, so the test can see that
    // the name stops at the NUL.
    QVERIFY(vars[3] != 0);
    const SavedGame game = h.save(QStringLiteral("a"), vars, fixture::tree(512, kAttributeValues));
    QVERIFY(h.open(game.vars));

    QCOMPARE(h.edit(res::IDC_NAME)->text(), QStringLiteral("Al"));
    QCOMPARE(h.view->m_strName, QStringLiteral("Al"));
    // The save must write the first 32 bytes back unchanged, including the bytes after the NUL.
    QVERIFY(h.doc.DoFileSave());
    QCOMPARE(fixture::read(game.vars).left(32), vars.left(32));
}

void TestKarvathEditView::typedTextSurvivesDrawingButNotALoad()
{
    Harness h;
    const SavedGame a = h.save(QStringLiteral("a"), kAttributeValues);
    const SavedGame b = h.save(QStringLiteral("b"), kValuesB);
    QVERIFY(h.open(a.vars));
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    // Strength holds 50 typed text that the document has not yet taken.
    h.type(res::IDC_STRENGTH, QStringLiteral("50"));
    // The cursor position is checked too, so a silent refill that kept the text would still show.
    h.edit(res::IDC_STRENGTH)->setCursorPosition(1);

    // Forced repaints, a resize and a minimize/restore must not refill the fields from the
    // document.
    h.window.repaint();
    h.view->viewport()->repaint();
    QCoreApplication::processEvents();
    QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), QStringLiteral("50"));

    h.window.resize(h.window.size() + QSize(120, 90));
    QCoreApplication::processEvents();
    QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), QStringLiteral("50"));

    h.window.showMinimized();
    QCoreApplication::processEvents();
    h.window.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), QStringLiteral("50"));
    QCOMPARE(h.edit(res::IDC_STRENGTH)->cursorPosition(), 1);

    // "No" to the save prompt lets the next open go ahead without saving.
    h.host.answers = {AppHost::IDNO};
    QVERIFY(h.open(b.vars));
    // A real load replaces the typed text with game b's values.
    QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), QStringLiteral("1"));
    QCOMPARE(h.edit(res::IDC_LUCK)->text(), QStringLiteral("8"));
}

void TestKarvathEditView::messageBoxOverTheFormKeepsTypedText()
{
    Harness h;
    QVERIFY(h.open(h.save(QStringLiteral("a"), kAttributeValues).vars));
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    h.type(res::IDC_STRENGTH, QStringLiteral("33"));
    // "fast" is not a number, so the commit must fail on Speed after taking Strength.
    h.type(res::IDC_SPEED, QStringLiteral("fast"));
    // A box dragged across the form makes it draw while the exchange is pending.
    h.host.onMessageBox = [&] {
        h.view->viewport()->repaint();
        QCoreApplication::processEvents();
    };

    QCOMPARE(h.view->OnCommitFields(0, 0), LRESULT(1));
    // Repainting while the box was up left both typed texts alone and kept the failing one
    // selected.
    QCOMPARE(h.edit(res::IDC_SPEED)->text(), QStringLiteral("fast"));
    QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), QStringLiteral("33"));
    QCOMPARE(h.edit(res::IDC_SPEED)->selectedText(), QStringLiteral("fast"));
}

void TestKarvathEditView::showFieldsMessage_data()
{
    QTest::addColumn<WPARAM>("wParam");
    QTest::addColumn<bool>("visible");
    // Only a wParam of 1 shows the controls; 0 and 2 both hide them.
    QTest::newRow("1 shows") << WPARAM(1) << true;
    QTest::newRow("0 hides") << WPARAM(0) << false;
    QTest::newRow("2 hides") << WPARAM(2) << false;
}

void TestKarvathEditView::showFieldsMessage()
{
    QFETCH(WPARAM, wParam);
    QFETCH(bool, visible);

    Harness h;
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    // Every control in the form's template, edits and labels alike.
    const auto controls = [&] {
        QList<QWidget *> all;
        for (const dialog::ControlTemplate &c : res::kCharacterForm.controls)
            all.append(h.view->GetDlgItem(c.id));
        return all;
    }();
    for (QWidget *c : controls)
        QVERIFY2(!c->isVisible(), qPrintable(c->objectName()));  // empty until a game is loaded

    // Once loaded (the message is posted), then told again.
    QVERIFY(h.open(h.save(QStringLiteral("a"), kAttributeValues).vars));
    for (QWidget *c : controls)
        QVERIFY2(c->isVisible(), qPrintable(c->objectName()));

    // The handler returns 0 whatever it does.
    QCOMPARE(SendMessage(h.view, WM_SHOW_FIELDS, wParam, 0), LRESULT(0));
    for (QWidget *c : controls)
        QCOMPARE(c->isVisible(), visible);
    // The name edit stays disabled whether the controls are shown or hidden.
    QVERIFY(!h.edit(res::IDC_NAME)->isEnabled());
}

void TestKarvathEditView::nameFieldTakesNoFocusOrInput()
{
    Harness h;
    QVERIFY(h.open(h.save(QStringLiteral("a"), kAttributeValues).vars));
    h.window.show();
    // Focus checks only work in an active window.
    h.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));

    QLineEdit *name = h.edit(res::IDC_NAME);
    name->setFocus();
    // The name edit refuses the focus even when it is asked for directly.
    QVERIFY(!name->hasFocus());
    QTest::keyClicks(name, QStringLiteral("Zed"));
    // "Aldric" is the name the fixture writes; typing into the field changes nothing.
    QCOMPARE(name->text(), QStringLiteral("Aldric"));

    // Tab walks the attributes from top to bottom and wraps from the bottom
    // one to the top one, never landing on the name.
    h.edit(res::IDC_STRENGTH)->setFocus();
    // Tab order after Strength: Integrity, Will Power, Agility, Endurance, Personality, Speed,
    // Luck, then back round to Strength. Shift+Tab from Strength goes to Luck.
    const int order[] = {res::IDC_INTEGRITY, res::IDC_WILLPOWER, res::IDC_AGILITY, res::IDC_ENDURANCE,
                         res::IDC_PERSONALITY, res::IDC_SPEED, res::IDC_LUCK};
    for (int id : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), h.edit(id));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.edit(res::IDC_STRENGTH));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), h.edit(res::IDC_LUCK));
    // Moving the focus is not an edit.
    QVERIFY(!h.doc.IsModified());
}

void TestKarvathEditView::passesItsFocusToAField()
{
    Harness h;
    // The window takes ownership through setMenuWidget.
    auto *other = new QLineEdit;  // something else in the window that can hold the focus
    h.window.setMenuWidget(other);
    h.window.show();
    h.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window));

    other->setFocus();
    h.view->setFocus();
    QCOMPARE(QApplication::focusWidget(), h.view);  // no field shown yet: the view keeps it

    QVERIFY(h.open(h.save(QStringLiteral("a"), kAttributeValues).vars));
    other->setFocus();
    h.view->setFocus();
    // With fields shown, focusing the view hands the focus to Strength, the first field.
    QCOMPARE(QApplication::focusWidget(), h.edit(res::IDC_STRENGTH));

    h.edit(res::IDC_SPEED)->setFocus();
    other->setFocus();
    h.view->setFocus();
    // The view returns the focus to the field that held it last, here Speed.
    QCOMPARE(QApplication::focusWidget(), h.edit(res::IDC_SPEED));
}

void TestKarvathEditView::fieldsPairControlsLabelsAndFileOffsets()
{
    // The form's table in exchange order, against the values it must trace
    // to: each edit's id, its label's text and its attribute (-1: the name,
    // which has none); where an attribute lies is the byte model's.
    const struct {
        int edit;
        const char *label;
        int attribute;
    } expected[] = {
        {1006, "Agility:", Agility}, {1000, "Character Name:", -1}, {1002, "End:", Endurance},
        {1004, "Integrity:", Integrity}, {1008, "Luck:", Luck}, {1003, "Personality:", Personality},
        {1007, "Speed", Speed}, {1001, "Strength:", Strength}, {1005, "Will Power:", WillPower},
    };
    // The field table and the expected table have the same length, so the loop covers every row.
    QCOMPARE(std::size(kCharacterFields), std::size(expected));

    Harness h;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const CharacterField &field = kCharacterFields[i];
        const QString label = QString::fromLatin1(expected[i].label);
        QCOMPARE(int(field.edit), expected[i].edit);
        // attribute points into kAttributes, so subtracting the array's start gives its index; a
        // null pointer marks the name.
        QCOMPARE(field.attribute ? int(field.attribute - kAttributes.data()) : -1, expected[i].attribute);
        // Each label names its field for screen readers.
        auto *labelWidget = qobject_cast<QLabel *>(h.view->GetDlgItem(field.label));
        QVERIFY2(labelWidget, qPrintable(label));
        QCOMPARE(labelWidget->text(), label);
        // The label is each edit's buddy, which also gives the edit its accessible name.
        QCOMPARE(labelWidget->buddy(), h.edit(field.edit));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(h.edit(field.edit));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), label);
        // The name has no range to describe.
        if (!field.attribute)
            continue;
        const QString description = accessible->text(QAccessible::Description);
        // The description must state the accepted range, 0 to 99.
        QVERIFY2(description.contains(QLatin1String("0")) && description.contains(QLatin1String("99")),
                 qPrintable(description));
    }
}

void TestKarvathEditView::screenReadersReadEachLabelThenItsFieldInTabOrder()
{
    Harness h;
    // The widget that holds every field and label directly.
    QWidget *form = h.edit(res::IDC_NAME)->parentWidget();
    // The Tab order, from the first field round to it again: top to bottom.
    QList<QWidget *> tabOrder;
    // Walks the focus chain from the name edit until it comes back to the first collected widget.
    // The list is capped at 20 entries.
    for (QWidget *w = h.edit(res::IDC_NAME); tabOrder.size() < 20; w = w->nextInFocusChain()) {
        if (!tabOrder.isEmpty() && w == tabOrder.first())
            break;
        // Skips widgets outside the form and those Tab cannot reach, such as the labels.
        if (w->parentWidget() != form || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // Each field reached by Tab must sit lower than the one before it.
        QVERIFY2(tabOrder.isEmpty() || w->y() > tabOrder.last()->y(), qPrintable(w->objectName()));
        tabOrder << w;
    }
    QList<QObject *> expected;
    // For each field in Tab order, a screen reader should meet its label first, then the edit.
    for (QWidget *edit : std::as_const(tabOrder)) {
        for (const CharacterField &field : kCharacterFields) {
            if (h.edit(field.edit) == edit)
                expected << h.view->GetDlgItem(field.label) << edit;
        }
    }
    // Nine fields, each a label and an edit.
    QCOMPARE(expected.size(), 18);

    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(form);
    QList<QObject *> read;
    QStringList names;
    for (int i = 0; i < tree->childCount(); ++i) {
        read << tree->child(i)->object();
        names << tree->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(read, expected);
    // The name label and the name edit both read "Character Name:", because the edit is named by
    // its label; Strength follows.
    QCOMPARE(names.mid(0, 4), (QStringList{"Character Name:", "Character Name:", "Strength:", "Strength:"}));
}

void TestKarvathEditView::fitsWindowToFormAfterEveryLoad_data()
{
    QTest::addColumn<QSize>("userSize");
    // Larger, smaller, and larger in one direction but smaller in the other.
    QTest::newRow("enlarged") << QSize(900, 700);
    QTest::newRow("shrunk") << QSize(150, 120);
    QTest::newRow("wider, lower") << QSize(900, 150);
}

void TestKarvathEditView::fitsWindowToFormAfterEveryLoad()
{
    QFETCH(QSize, userSize);

    Harness h;
    // A frame's chrome around the view: the client area is what is left.
    h.window.menuBar()->addMenu(QStringLiteral("File"));
    h.window.statusBar()->showMessage(QStringLiteral("Ready"));
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    const SavedGame a = h.save(QStringLiteral("a"), kAttributeValues);
    const SavedGame b = h.save(QStringLiteral("b"), kValuesB);
    const QSize extent = h.view->formExtent();
    // The extent is the template's 276×192 dialog units converted to pixels with the form's own
    // font.
    QCOMPARE(extent, DialogUnits::fromFont(ControlTable::formFont(res::kCharacterForm)).toPixels(QSize(276, 192)));

    // Three loads (a, b, a again), each of which must refit the window.
    for (const QString &vars : {a.vars, b.vars, a.vars}) {
        // Before each load, the user moves and resizes the window away from the fit.
        h.window.move(40, 30);
        h.window.resize(userSize);
        // Resizing is asynchronous, and the window cannot go below its minimum size hint.
        QTRY_COMPARE(h.window.size(), userSize.expandedTo(h.window.minimumSizeHint()));
        const QPoint topLeft = h.window.pos();
        QVERIFY(h.open(vars));
        // After the load, the view is exactly the form's size, whatever the user set.
        QTRY_COMPARE(h.view->size(), extent);
        QVERIFY(h.window.height() > extent.height());
        // Only the size changes; the window stays where the user put it.
        QCOMPARE(h.window.pos(), topLeft);
        QVERIFY(!h.view->horizontalScrollBar()->isVisible());
        QVERIFY(!h.view->verticalScrollBar()->isVisible());
        QCOMPARE(h.view->viewport()->size(), extent);
    }
    // One update per open; the update in Harness's constructor goes to the view directly, not
    // through the host.
    QCOMPARE(h.host.initialUpdates, 3);
}

void TestKarvathEditView::fitsWindowBeforeItIsShown()
{
    // At start-up the initial update comes before the main window is shown.
    Harness h;
    h.window.menuBar()->addMenu(QStringLiteral("File"));
    h.window.statusBar()->showMessage(QStringLiteral("Ready"));
    // The size and the initial update both come before show(); the fit must still hold once the
    // window appears.
    h.window.resize(700, 500);
    h.view->OnInitialUpdate();
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    QTRY_COMPARE(h.view->size(), h.view->formExtent());
    QVERIFY(!h.view->verticalScrollBar()->isVisible());
}

void TestKarvathEditView::scrollsWhenWindowIsSmallerThanForm()
{
    Harness h;
    QVERIFY(h.open(h.save(QStringLiteral("a"), kAttributeValues).vars));
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    // Half the form's size forces both scroll bars.
    h.window.resize(h.view->formExtent() / 2);
    QTRY_VERIFY(h.view->verticalScrollBar()->isVisible());
    QVERIFY(h.view->horizontalScrollBar()->isVisible());

    QLineEdit *luck = h.edit(res::IDC_LUCK);
    // Scrolling to the bottom must move Luck up in the viewport.
    const int before = luck->mapTo(h.view->viewport(), QPoint()).y();
    h.view->verticalScrollBar()->setValue(h.view->verticalScrollBar()->maximum());
    QVERIFY(luck->mapTo(h.view->viewport(), QPoint()).y() < before);

    // A field that fails validation is scrolled into view.
    h.view->verticalScrollBar()->setValue(h.view->verticalScrollBar()->maximum());
    h.edit(res::IDC_NAME)->setText(QString());
    h.edit(res::IDC_STRENGTH)->setText(QStringLiteral("abc"));
    QCOMPARE(h.view->OnCommitFields(0, 0), LRESULT(1));
    const QRect shown = QRect(h.edit(res::IDC_STRENGTH)->mapTo(h.view->viewport(), QPoint()),
                              h.edit(res::IDC_STRENGTH)->size());
    // The failing Strength edit must overlap the visible viewport after the commit.
    QVERIFY(h.view->viewport()->rect().intersects(shown));
}

void TestKarvathEditView::typingMarksDocumentModified()
{
    Harness h;
    const SavedGame a = h.save(QStringLiteral("a"), kAttributeValues);
    const SavedGame b = h.save(QStringLiteral("b"), kValuesB);
    QVERIFY(h.open(a.vars));
    QVERIFY(!h.doc.IsModified());

    // Refilling from the document, by either call, must not mark it modified.
    h.view->OnUpdate();
    h.view->OnInitialUpdate();
    QVERIFY(!h.doc.IsModified());  // filling from the document is not an edit

    h.type(res::IDC_AGILITY, QStringLiteral("7"));
    QVERIFY(h.doc.IsModified());
    // A successful save clears the modified flag.
    QVERIFY(h.doc.DoFileSave());
    QVERIFY(!h.doc.IsModified());

    h.type(res::IDC_LUCK, QStringLiteral("9"));
    QVERIFY(h.doc.IsModified());
    // "No" discards the Luck edit so that b can load; the new document starts unmodified.
    h.host.answers = {AppHost::IDNO};
    QVERIFY(h.open(b.vars));
    QVERIFY(!h.doc.IsModified());
}

void TestKarvathEditView::asksBeforeReplacingOrClosing_data()
{
    QTest::addColumn<bool>("closing");  // else opening another saved game
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("strength");  // typed
    QTest::addColumn<bool>("proceeds");
    QTest::addColumn<bool>("saved");

    const QString good = QStringLiteral("55");
    // 555 is out of range, so a "Yes" answer fails the commit and the save with it.
    const QString bad = QStringLiteral("555");
    QTest::newRow("open another, yes") << false << int(AppHost::IDYES) << good << true << true;
    QTest::newRow("open another, no") << false << int(AppHost::IDNO) << good << true << false;
    QTest::newRow("open another, cancel") << false << int(AppHost::IDCANCEL) << good << false << false;
    QTest::newRow("open another, yes but invalid") << false << int(AppHost::IDYES) << bad << false << false;
    QTest::newRow("close, yes") << true << int(AppHost::IDYES) << good << true << true;
    QTest::newRow("close, no") << true << int(AppHost::IDNO) << good << true << false;
    QTest::newRow("close, cancel") << true << int(AppHost::IDCANCEL) << good << false << false;
    QTest::newRow("close, yes but invalid") << true << int(AppHost::IDYES) << bad << false << false;
}

void TestKarvathEditView::asksBeforeReplacingOrClosing()
{
    QFETCH(bool, closing);
    QFETCH(int, answer);
    QFETCH(QString, strength);
    QFETCH(bool, proceeds);
    QFETCH(bool, saved);

    Harness h;
    const SavedGame a = h.save(QStringLiteral("a"), kAttributeValues);
    const SavedGame b = h.save(QStringLiteral("b"), kValuesB);
    QVERIFY(h.open(a.vars));
    const QByteArray varsBefore = fixture::read(a.vars);
    const QByteArray treeBefore = fixture::read(a.tree);
    h.type(res::IDC_STRENGTH, strength);
    h.host.answers = {answer};

    // Closing asks through SaveModified; otherwise, opening b triggers the same prompt.
    const bool went = closing ? h.doc.SaveModified() : h.open(b.vars);

    QCOMPARE(went, proceeds);
    // The prompt names the variables file and offers Yes, No and Cancel.
    QCOMPARE(h.host.boxes.first().text, QStringLiteral("Save changes to %1?").arg(a.vars));
    QCOMPARE(h.host.boxes.first().buttons, AppHost::YesNoCancel);
    // A failed commit adds the range message as a second box.
    if (strength == QLatin1String("555"))
        QCOMPARE(h.host.texts().at(1), QStringLiteral("Please enter an integer between 0 and 99."));
    else
        QCOMPARE(h.host.boxes.size(), 1);

    // On disk, only Strength changes, and only after a "Yes" that saved: all four copies become
    // 55, two per file.
    QByteArray wantVars = varsBefore;
    QByteArray wantTree = treeBefore;
    if (saved) {
        for (int copy : {0, 1})
            fixture::setCopy(wantVars, Strength, copy, 55);
        for (int copy : {2, 3})
            fixture::setCopy(wantTree, Strength, copy, 55);
    }
    QCOMPARE(fixture::read(a.vars), wantVars);
    QCOMPARE(fixture::read(a.tree), wantTree);

    // Opening b went ahead: b's values, unmodified.
    if (!closing && proceeds) {
        QCOMPARE(h.doc.GetPathName(), b.vars);
        QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), QStringLiteral("1"));
        QVERIFY(!h.doc.IsModified());
    } else if (!proceeds) {
        QCOMPARE(h.doc.GetPathName(), a.vars);
        QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), strength);
        QVERIFY(h.doc.IsModified());
    }
}

void TestKarvathEditView::reopeningTheLoadedGameKeepsEdits()
{
    Harness h;
    const SavedGame a = h.save(QStringLiteral("a"), kAttributeValues);
    QVERIFY(h.open(a.vars));
    h.type(res::IDC_STRENGTH, QStringLiteral("66"));

    // Opening the path already loaded asks nothing and does not reload, so the typed 66 stays.
    QVERIFY(h.open(a.vars));
    QVERIFY(h.host.boxes.isEmpty());
    QCOMPARE(h.edit(res::IDC_STRENGTH)->text(), QStringLiteral("66"));
    QVERIFY(h.doc.IsModified());
    // The host counts one activation for that second open.
    QCOMPARE(h.host.activations, 1);
}

namespace {

// Strength 55 and Luck 40 on disk; the game writes 57 and 41.
const QList<int> kBarBefore = {55, 20, 30, 40, 50, 60, 70, 40};
// Only Strength (55 → 57) and Luck (40 → 41) differ from kBarBefore.
const QList<int> kBarAfter = {57, 20, 30, 40, 50, 60, 70, 41};

// A harness whose document watches its saved game.
struct WatchedHarness : Harness {
    // The game is written after the base Harness is built, in its own folder "game", with
    // kBarBefore's values.
    SavedGame game;
    WatchedHarness()
        : game(dir.filePath(QStringLiteral("game")), {.varsSize = 200, .treeSize = 1000, .values = kBarBefore})
    {
        // Watching is on before the open, so the open starts watching the game's files.
        doc.SetWatching(true);
    }
    bool open() { return Harness::open(game.vars); }
    // The game saves: both files written anew with `values`, each by rename.
    bool gameSaves(const QList<int> &values)
    {
        // Each file takes `values` in all its copies over its original bytes. The variables file
        // is replaced before the tree file, and a failed replace stops the second one.
        return replace(game.vars, fixture::withCopies(game.varsBytes, values, fixture::VarsFile))
               && replace(game.tree, fixture::withCopies(game.treeBytes, values, fixture::TreeFile));
    }
    static bool replace(const QString &path, const QByteArray &bytes)
    {
        // Writes beside the target, removes the old file, then renames the new one into place; a
        // failed write leaves the old file alone.
        const QString temporary = path + QStringLiteral(".tmp");
        return fixture::write(temporary, bytes) && QFile::remove(path) && QFile::rename(temporary, path);
    }
    MessageBar *bar() const { return view->messageBar(); }
    QStringList buttons() const
    {
        QStringList texts;
        for (QPushButton *b : bar()->buttons())
            texts << b->text();
        return texts;
    }
    // Values in kBarBefore's order; text that is not a number reads as 0.
    QList<int> fields() const
    {
        QList<int> values;
        for (int id : {res::IDC_STRENGTH, res::IDC_INTEGRITY, res::IDC_WILLPOWER, res::IDC_AGILITY,
                       res::IDC_ENDURANCE, res::IDC_PERSONALITY, res::IDC_SPEED, res::IDC_LUCK})
            values << edit(id)->text().toInt();
        return values;
    }
};

// The longest wait for the watch to settle and report: ten quiet periods plus two seconds.
constexpr int kBarTimeout = 10 * FileWatch::kQuietMs + 2000;

} // namespace

void TestKarvathEditView::messageBarTellsWhatTheWatchFound_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("text");  // %1: the variables file, %2: a file error's text
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QList<int>>("fields");

    // The & marks each button's Alt mnemonic.
    const QStringList reloadOrKeep{QStringLiteral("&Reload"), QStringLiteral("&Keep My Changes")};
    // With no edits, the form simply takes the game's new values, and the bar lists each change
    // with no buttons.
    QTest::newRow("loaded") << QStringLiteral("game saves")
                            << QStringLiteral("The saved game was changed on disk: Strength 55 \u2192 57, Luck 40 \u2192 41.")
                            << QStringList() << kBarAfter;
    // Only the name byte changed, so the bar lists no attribute.
    QTest::newRow("loaded, no attribute changed")
        << QStringLiteral("game saves the name") << QStringLiteral("The saved game was changed on disk.") << QStringList()
        << kBarBefore;
    // The typed Strength 9 stays and nothing else is taken; the bar offers Reload and Keep.
    QTest::newRow("unsaved changes")
        << QStringLiteral("game saves under edits")
        << QStringLiteral("The saved game changed on disk: Strength 55 \u2192 57, Luck 40 \u2192 41. "
                          "Your changes here are not saved.")
        << reloadOrKeep << QList<int>{9, 20, 30, 40, 50, 60, 70, 40};
    // %1 is replaced by the variables file's path.
    QTest::newRow("folder moved away")
        << QStringLiteral("folder moved")
        << QStringLiteral("The saved game is no longer at its place: %1 was moved or removed. The form keeps its values.")
        << QStringList() << kBarBefore;
    // %2 is replaced by the text of a file-not-found failure for the variables file.
    QTest::newRow("reload refused")
        << QStringLiteral("reload without a file")
        << QStringLiteral("The saved game changed on disk but could not be loaded again. The form keeps its values.\n%2")
        << QStringList{QStringLiteral("&Reload")} << kBarBefore;
}

void TestKarvathEditView::messageBarTellsWhatTheWatchFound()
{
    QFETCH(QString, event);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, fields);

    WatchedHarness h;
    QVERIFY(h.open());
    QVERIFY(h.bar()->isHidden());
    if (event == QLatin1String("game saves")) {
        QVERIFY(h.gameSaves(kBarAfter));
    } else if (event == QLatin1String("game saves the name")) {
        QByteArray vars = h.game.varsBytes;
        // Changes the first byte of the name, which starts at offset 0, and no attribute.
        vars[0] = 'B';
        QVERIFY(WatchedHarness::replace(h.game.vars, vars));
    } else if (event == QLatin1String("game saves under edits")) {
        h.type(res::IDC_STRENGTH, QStringLiteral("9"));
        QVERIFY(h.gameSaves(kBarAfter));
    } else if (event == QLatin1String("folder moved")) {
        // Moving the whole folder away makes the watched path vanish.
        QVERIFY(QDir().rename(h.game.dir, h.dir.filePath(QStringLiteral("moved"))));
    } else {
        QVERIFY(QFile::remove(h.game.vars));
        // An explicit reload with the variables file gone must fail and only offer Reload again.
        QVERIFY(!h.doc.ReloadFromDisk());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!h.bar()->isHidden(), kBarTimeout);
    // Builds the missing-file text the same way the document reports a failure, so the comparison
    // does not depend on its wording.
    const QString failure = fileFailureText(FileResult::failure(FileCause::FileNotFound, h.game.vars), h.game.vars);
    QCOMPARE(h.bar()->text(), QString(text).replace(QStringLiteral("%1"), h.game.vars).replace(QStringLiteral("%2"), failure));
    QCOMPARE(h.buttons(), buttons);
    QCOMPARE(h.fields(), fields);

    // The close button closes it; the next load would too.
    h.bar()->closeButton()->click();
    QVERIFY(h.bar()->isHidden());
}

void TestKarvathEditView::messageBarReloadAndKeep_data()
{
    QTest::addColumn<bool>("reload");
    QTest::newRow("reload") << true;
    QTest::newRow("keep my changes") << false;
}

void TestKarvathEditView::messageBarReloadAndKeep()
{
    QFETCH(bool, reload);
    WatchedHarness h;
    QVERIFY(h.open());
    h.type(res::IDC_STRENGTH, QStringLiteral("9"));
    QVERIFY(h.gameSaves(kBarAfter));
    // Two buttons mean the bar saw the game's save while the form had edits.
    QTRY_COMPARE_WITH_TIMEOUT(h.bar()->buttons().size(), 2, kBarTimeout);

    // Button 0 is Reload, button 1 is Keep My Changes.
    h.bar()->buttons().at(reload ? 0 : 1)->click();
    // Reload drops the edits; Keep leaves the document modified.
    QCOMPARE(h.doc.IsModified(), !reload);
    // Keep: the field the user changed keeps its text, the others take the
    // game's values, and the bar says which.
    const QList<int> kept = {9, 20, 30, 40, 50, 60, 70, 41};
    QCOMPARE(h.fields(), reload ? kBarAfter : kept);
    if (reload) {
        QVERIFY(h.bar()->isHidden());
    } else {
        QCOMPARE(h.bar()->text(), QStringLiteral("The saved game was changed on disk. Your changes are kept: Strength 9. "
                                                 "The other values are as on disk: Luck 40 \u2192 41."));
        QVERIFY(h.buttons().isEmpty());
    }

    // A newer change of the game replaces what the bar said.
    const QList<int> later = {57, 21, 30, 40, 50, 60, 70, 41};
    QVERIFY(h.gameSaves(later));
    // After Reload the form is unmodified and the bar has no buttons; after Keep it is still
    // modified, and Reload and Keep come back.
    QTRY_VERIFY_WITH_TIMEOUT(!h.bar()->isHidden() && h.buttons().size() == (reload ? 0 : 2), kBarTimeout);
    // Waits until the bar has been replaced with the newer change, not the old one.
    QTRY_VERIFY_WITH_TIMEOUT(h.bar()->text().contains(QLatin1String("Integrity")), kBarTimeout);
    QCOMPARE(h.bar()->text(), reload ? QStringLiteral("The saved game was changed on disk: Integrity 20 \u2192 21.")
                                     : QStringLiteral("The saved game changed on disk: Integrity 20 \u2192 21. "
                                                      "Your changes here are not saved."));
    // The same bar is reused; a new change never adds a second one.
    QCOMPARE(h.view->findChildren<MessageBar *>().size(), 1);
}

void TestKarvathEditView::keepThenSaveWritesOnlyTheUsersChanges()
{
    // Strength edited; the game then changes Endurance and Luck. Keep and
    // Save write Strength over the game's latest save, ask nothing (the
    // files are as just loaded), and the save closes the bar.
    WatchedHarness h;
    QVERIFY(h.open());
    h.type(res::IDC_STRENGTH, QStringLiteral("9"));
    // Endurance 50 → 51 and Luck 40 → 41; Strength stays 55 on disk.
    const QList<int> game = {55, 20, 30, 40, 51, 60, 70, 41};
    QVERIFY(h.gameSaves(game));
    QTRY_COMPARE_WITH_TIMEOUT(h.bar()->buttons().size(), 2, kBarTimeout);
    // Keep My Changes.
    h.bar()->buttons().at(1)->click();
    QCOMPARE(h.bar()->text(), QStringLiteral("The saved game was changed on disk. Your changes are kept: Strength 9. "
                                             "The other values are as on disk: Endurance 50 \u2192 51, Luck 40 \u2192 41."));
    QVERIFY(h.doc.DoFileSave());
    QVERIFY(h.host.boxes.isEmpty());
    // Strength from the user, Endurance and Luck from the game's latest save.
    const QList<int> written = {9, 20, 30, 40, 51, 60, 70, 41};
    QCOMPARE(fixture::read(h.game.vars), fixture::withCopies(h.game.varsBytes, written, fixture::VarsFile));
    QCOMPARE(fixture::read(h.game.tree), fixture::withCopies(h.game.treeBytes, written, fixture::TreeFile));
    QVERIFY(h.bar()->isHidden());
}

void TestKarvathEditView::loadTellsOfDisagreeingCopiesAndAReadOnlyGame_data()
{
    QTest::addColumn<int>("disagree");  // 0: none; 1: a copy in each file; 2: the tree file's alone
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("text");
    // Expected bar texts for each kind of disagreement and for a read-only game.
    const QString copies = QStringLiteral("The copies of Integrity, Luck in the files do not agree; the form shows the first. "
                                          "Save makes them agree.");
    const QString tree = QStringLiteral("The tree file does not agree with the variables file on Strength, Luck; the form "
                                        "shows the variables file's values. Save makes them agree.");
    const QString readOnly = QStringLiteral("This saved game is read-only: Save writes a copy of it, under a name you choose.");
    QTest::newRow("agreeing, writable") << 0 << false << QString();
    QTest::newRow("copies disagree") << 1 << false << copies;
    QTest::newRow("tree file behind the variables file") << 2 << false << tree;
    QTest::newRow("read-only") << 0 << true << readOnly;
    // When both apply, the read-only text comes first, on its own line.
    QTest::newRow("both") << 1 << true << readOnly + QLatin1Char('\n') + copies;
}

void TestKarvathEditView::loadTellsOfDisagreeingCopiesAndAReadOnlyGame()
{
    QFETCH(int, disagree);
    QFETCH(bool, readOnly);
    QFETCH(QString, text);
    Harness h;
    const SavedGame game = h.save(QStringLiteral("game"), kBarBefore);
    // Working copies of the fixture's bytes, changed below and then written over the game's files.
    QByteArray vars = game.varsBytes, tree = game.treeBytes;
    if (disagree == 1) {
        // A copy in each file that the game left behind: one in the
        // variables file, one in the tree file.
        savegame::setCopyIn(&vars, savegame::kAttributes[savegame::Integrity], 1, 99);
        // Luck's copy 3, the second one in the tree file, becomes 0.
        savegame::setCopyIn(&tree, savegame::kAttributes[savegame::Luck], 3, 0);
    } else if (disagree == 2) {
        // Both copies of two values in the tree file are another save's.
        for (const savegame::AttributeIndex row : {savegame::Strength, savegame::Luck})
            for (int copy : {2, 3})
                savegame::setCopyIn(&tree, savegame::kAttributes[row], copy, 7);
    }
    QVERIFY(fixture::write(game.vars, vars) && fixture::write(game.tree, tree));
    {
        // A read-only mount refuses to let the variables file be written.
        const faults::Injecting mount([readOnly](sysio::Op op, const char *path) {
            // Gives EROFS only to an access check on exactly that path, and only in read-only
            // rows; every other call runs normally.
            return readOnly && op == sysio::Op::Access && path && qstrcmp(path, "savevars.dat") == 0 ? EROFS : 0;
        });
        // The injection lives only for this block, so only the open sees the read-only answer.
        QVERIFY(h.open(game.vars));
    }
    // The bar shows exactly when a text is expected.
    QTRY_COMPARE(h.view->messageBar()->isHidden(), text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(h.view->messageBar()->text(), text);
    // A read-only game's save would write a copy under a chosen name, so the rest does not apply.
    if (readOnly)
        return;
    // The user's save makes the copies agree, and closes the bar.
    QVERIFY(h.doc.DoFileSave());
    QVERIFY(h.view->messageBar()->isHidden());
    // Every copy now holds kBarBefore's values: the first copies win, and the saved files agree.
    QCOMPARE(fixture::read(game.vars), fixture::withCopies(game.varsBytes, kBarBefore, fixture::VarsFile));
    QCOMPARE(fixture::read(game.tree), fixture::withCopies(game.treeBytes, kBarBefore, fixture::TreeFile));
}

void TestKarvathEditView::messageBarNeverTakesTheFocusAndIsReachedByKeys()
{
    WatchedHarness h;
    QVERIFY(h.open());
    h.window.show();
    // Focus checks need the active window.
    QVERIFY(QTest::qWaitForWindowActive(&h.window));
    h.edit(res::IDC_STRENGTH)->setFocus();
    h.type(res::IDC_STRENGTH, QStringLiteral("9"));
    QVERIFY(h.gameSaves(kBarAfter));
    QTRY_COMPARE_WITH_TIMEOUT(h.bar()->buttons().size(), 2, kBarTimeout);
    // The bar appearing must not take the focus from the field.
    QCOMPARE(QApplication::focusWidget(), h.edit(res::IDC_STRENGTH));

    // A click presses a button without taking the focus.
    QTest::mouseClick(h.bar()->buttons().at(1), Qt::LeftButton);
    QVERIFY(h.bar()->buttons().isEmpty());
    QCOMPARE(QApplication::focusWidget(), h.edit(res::IDC_STRENGTH));

    // Tab from the last field reaches the buttons, then the close button;
    // closing it hands the keyboard back to the form.
    QVERIFY(h.gameSaves(kBarBefore));
    QTRY_COMPARE_WITH_TIMEOUT(h.bar()->buttons().size(), 2, kBarTimeout);
    h.edit(res::IDC_LUCK)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.bar()->buttons().at(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.bar()->buttons().at(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.bar()->closeButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(h.bar()->isHidden());
    // Closing with Space gives the focus back to the field that had it before Tab.
    QCOMPARE(QApplication::focusWidget(), h.edit(res::IDC_LUCK));

    // Alt and the underlined letter press a button from a field.
    QVERIFY(h.gameSaves(kBarAfter));
    QTRY_VERIFY_WITH_TIMEOUT(!h.bar()->isHidden(), kBarTimeout);
    // Alt+R presses &Reload while the focus is in a field.
    QTest::keyClick(h.edit(res::IDC_LUCK), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(h.bar()->isHidden());  // a mnemonic's click comes a moment later
    // Reload took the game's values, and the focus stayed in the field.
    QCOMPARE(h.fields(), kBarAfter);
    QCOMPARE(QApplication::focusWidget(), h.edit(res::IDC_LUCK));
}

void TestKarvathEditView::messageBarIsAnAlertForScreenReaders()
{
    WatchedHarness h;
    QVERIFY(h.open());
    QVERIFY(h.gameSaves(kBarAfter));
    QTRY_VERIFY_WITH_TIMEOUT(!h.bar()->isHidden(), kBarTimeout);
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(h.bar());
    QVERIFY(bar);
    // The AlertMessage role lets screen readers announce the bar when it appears.
    QCOMPARE(bar->role(), QAccessible::AlertMessage);
    QCOMPARE(bar->text(QAccessible::Name), h.bar()->text());
    // The close button has a readable name, not just an icon.
    QAccessibleInterface *close = QAccessible::queryAccessibleInterface(h.bar()->closeButton());
    QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Close"));
}

void TestKarvathEditView::messageBarGivesBackWhatItTook()
{
    // Above the form, the form whole below it; shown again with more to
    // say, the window grows no further; closed, the window is as it was.
    WatchedHarness h;
    QVERIFY(h.open());
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window));
    // Window size before any bar, which closing must restore.
    const QSize before = h.window.size();
    QVERIFY(h.gameSaves(kBarAfter));
    QTRY_VERIFY_WITH_TIMEOUT(!h.bar()->isHidden(), kBarTimeout);
    QTRY_VERIFY(h.view->viewport()->height() >= h.view->formExtent().height());
    // The bar sits at the top of the view, above the viewport, with the whole form below it and no
    // scroll bar.
    QCOMPARE(h.bar()->geometry().top(), 0);
    QVERIFY(h.bar()->geometry().bottom() < h.view->viewport()->geometry().top());
    QVERIFY(!h.view->verticalScrollBar()->isVisible());
    const QSize withBar = h.window.size();
    // Two more saves while the form is unmodified; each one waits until the record holds the new
    // Strength (55, then 57), and the window must keep its size.
    for (const QList<int> &values : {kBarBefore, kBarAfter}) {
        QVERIFY(h.gameSaves(values));
        QTRY_VERIFY_WITH_TIMEOUT(h.doc.Record().value(savegame::kAttributes[savegame::Strength]) == values.first(),
                                 kBarTimeout);
        QTRY_COMPARE(h.window.size(), withBar);
    }
    h.type(res::IDC_STRENGTH, QStringLiteral("9"));
    QVERIFY(h.gameSaves(kBarBefore));
    QTRY_COMPARE_WITH_TIMEOUT(h.bar()->buttons().size(), 2, kBarTimeout);
    QTRY_VERIFY(h.view->viewport()->height() >= h.view->formExtent().height());
    // With buttons the bar may be taller, but the window grows at most by the bar's height.
    QVERIFY(h.window.height() <= withBar.height() + h.bar()->height());
    h.bar()->closeButton()->click();
    QTRY_COMPARE(h.window.size(), before);
}

// Creates the application object and runs every slot; the .moc include is needed because the class
// with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestKarvathEditView)
#include "tst_karvatheditview.moc"
