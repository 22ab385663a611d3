// A power cut at any moment of a save, of a save that keeps a backup first,
// or of a restore of a backup, loses whatever was not flushed yet, each
// file's bytes and each folder's entries on their own (testsupport/powercut.h).
// Whatever it keeps, the next open finds both files of the saved game wholly
// old or wholly new; the one other state allowed is a new variables file
// beside an old tree file when the note of the save was lost too, which the
// open shows as it is and the next save brings in step. The backups stay
// sound, a save that got as far as the new variables file kept its backup,
// and no temporary file outlives the open. Keeping every change is what a
// killed process leaves, so kills are swept too.
#include "savegame/backupstore.h"
#include "savegame/filenames.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/savedgamerecord.h"

#include "testsupport.h"
#include "testsupport/powercut.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace savegame;

namespace {

const QList<int> kSaved = {12, 23, 34, 45, 56, 67, 78, 89};

enum class Action { Save, SaveWithBackup, Restore };

// A saved game's two files.
struct Pair {
    QByteArray vars, tree;
    bool operator==(const Pair &) const = default;
};

// What the action does to the saved game, and what the open after a cut
// must find.
struct Expected {
    QString dir, vars, tree, state;
    Pair before, after;
    QList<int> values;          // the values the action writes
    bool backsUpFirst = false;  // the action keeps a backup of `before`
};

Pair pairIn(const Expected &e)
{
    return {fixture::read(e.vars), fixture::read(e.tree)};
}

// Whether a note or journal of a save under way is on disk: in the journal
// folder of the state folder, or beside the saved game as earlier versions
// left it.
bool noteOnDisk(const Expected &e)
{
    QDirIterator notes(QDir(e.state).filePath(QStringLiteral("karvath-edit/journal")), QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    if (notes.hasNext())
        return true;
    return !QDir(e.dir).entryList({QLatin1Char('*') + QLatin1String(kJournalSuffix)}, QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

// What a cut left of the pair, before the open looks at it.
const char *leftByCut(const Expected &e)
{
    const Pair found = pairIn(e);
    if (found == e.before)
        return "old";
    if (found == e.after)
        return "new";
    if (found.vars == e.after.vars && found.tree == e.before.tree)
        return noteOnDisk(e) ? "half saved with a note" : "half saved without a note";
    return "other";
}

QString told(const FakeHost &host)
{
    return host.texts().join(QStringLiteral(" | "));
}

// Opens the saved game as the program does after the cut, and checks what it
// finds and leaves. Empty when all is well, else what is wrong. Run in a
// process of its own: the program starts afresh after a power cut.
QString openAfterCut(const Expected &e)
{
    const Pair found = pairIn(e);
    const bool whole = found == e.before || found == e.after;
    const bool noted = noteOnDisk(e);

    CommittingDocument editor;
    if (!editor.open(e.vars))
        return QStringLiteral("the open failed: ") + told(editor.host);
    const Pair opened = pairIn(e);
    const bool varsOld = opened.vars == e.before.vars, varsNew = opened.vars == e.after.vars;
    const bool treeOld = opened.tree == e.before.tree, treeNew = opened.tree == e.after.tree;
    if (!varsOld && !varsNew)
        return QStringLiteral("the variables file is neither old nor new");
    if (!treeOld && !treeNew)
        return QStringLiteral("the tree file is neither old nor new");
    if (editor.host.boxes.size() > (whole ? 0 : 1))
        return QStringLiteral("the open told: ") + told(editor.host);

    QList<backups::Info> list;
    if (const FileResult r = backups::Store().list(e.vars, &list); !r)
        return QStringLiteral("the backups cannot be listed");
    for (const backups::Info &info : std::as_const(list))
        if (info.isDamaged())
            return QStringLiteral("backup %1 is damaged: %2").arg(info.id, info.damage);
    if (e.backsUpFirst && varsNew) {
        const bool kept = std::any_of(list.cbegin(), list.cend(), [&](const backups::Info &info) {
            backups::Backup b;
            return backups::Store().read(e.vars, info.id, &b) && b.vars == e.before.vars
                   && b.treeHead == e.before.tree.left(kTreeBlockSize);
        });
        if (!kept)
            return QStringLiteral("the variables file is new, but no backup holds the old pair");
    }

    QStringList left = QDir(e.dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    left.removeAll(QLatin1String(kVarsFileName));
    left.removeAll(QLatin1String(kTreeFileName));
    if (!left.isEmpty())
        return QStringLiteral("left in the saved game's folder: ") + left.join(QLatin1Char(' '));

    bool agree = true;
    for (const Attribute &a : kAttributes)
        agree = agree && copiesAgree(editor.doc.Record().copies(a), true);
    if (agree)
        return varsNew == treeNew ? QString() : QStringLiteral("the copies agree, but one file is old and the other new");

    // The note of the save was lost with the tree block: the open shows the
    // variables file's values, and a save makes the pair agree.
    if (!varsNew || !treeOld)
        return QStringLiteral("the copies disagree, but not as a new variables file beside an old tree file");
    if (noted)
        return QStringLiteral("a note of the save was on disk, yet the open left the copies disagreeing");
    if (editor.shown() != e.values)
        return QStringLiteral("the form does not show the variables file's values");
    editor.commitValues = editor.shown();
    if (!editor.doc.DoFileSave())
        return QStringLiteral("the save after the open failed: ") + told(editor.host);
    if (pairIn(e) != e.after)
        return QStringLiteral("the save after the open left the files not wholly new");
    return QString();
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TestPowerCut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void everyCutLeavesTheSavedGameWhole_data();
    void everyCutLeavesTheSavedGameWhole();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void TestPowerCut::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    const QString state = m_tmp->filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(state));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
}

void TestPowerCut::cleanup()
{
    qunsetenv("XDG_STATE_HOME");
    m_tmp.reset();
}

void TestPowerCut::everyCutLeavesTheSavedGameWhole_data()
{
    QTest::addColumn<Action>("action");
    QTest::newRow("save") << Action::Save;
    QTest::newRow("save with backup") << Action::SaveWithBackup;
    QTest::newRow("restore") << Action::Restore;
}

void TestPowerCut::everyCutLeavesTheSavedGameWhole()
{
    QFETCH(Action, action);
    const fixture::SavedGame game(m_tmp->filePath(QStringLiteral("game")));
    QVERIFY(game.written);
    const Pair made{game.varsBytes, game.treeBytes};
    const Pair saved{fixture::withCopies(made.vars, kSaved, fixture::VarsFile),
                     fixture::withCopies(made.tree, kSaved, fixture::TreeFile)};
    Expected e;
    e.dir = game.dir;
    e.vars = game.vars;
    e.tree = game.tree;
    e.state = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    // A restore puts back the backup of the saved game as made, kept by a
    // save of other values.
    e.before = action == Action::Restore ? saved : made;
    e.after = action == Action::Restore ? made : saved;
    e.values = action == Action::Restore ? fixture::kAttributeValues : kSaved;
    e.backsUpFirst = action != Action::Save;

    // The action runs in a process of its own, and so does each open after a
    // cut, never this one: the program does some things once per run (it
    // sweeps a folder of a crashed save's temporary files once), and after a
    // power cut it starts afresh.
    QString why;
    const std::optional<QByteArray> recorded = powercut::inChild(
        [&] {
            powercut::Recording failed;
            if (action == Action::Restore) {
                CommittingDocument saver(kSaved, backups::kDefaultKept);
                if (!saver.openAndSave(e.vars)) {
                    failed.problem = QStringLiteral("the save before the restore failed: ") + told(saver.host);
                    return failed.encode();
                }
            }
            CommittingDocument editor(kSaved, action == Action::Save ? 0 : backups::kDefaultKept);
            if (!editor.open(e.vars)) {
                failed.problem = QStringLiteral("the open before the action failed: ") + told(editor.host);
                return failed.encode();
            }
            bool done = false;
            powercut::Recording rec = powercut::Recording::record({e.dir, e.state}, [&] {
                done = action == Action::Restore ? editor.doc.RestoreBackup() : editor.doc.DoFileSave();
            });
            if (!done && rec.problem.isEmpty())
                rec.problem = QStringLiteral("the action failed: ") + told(editor.host);
            return rec.encode();
        },
        &why);
    QVERIFY2(recorded, qPrintable(why));
    const powercut::Recording rec = powercut::Recording::decode(*recorded);
    QVERIFY2(rec.problem.isEmpty(), qPrintable(rec.problem));
    QVERIFY(!rec.points.isEmpty());

    // Many cuts leave the same files: each such state is opened once.
    QSet<QByteArray> opened;
    QMap<QByteArray, int> left;
    qsizetype combinations = 0, lossy = 0;
    for (qsizetype p = 0; p < rec.points.size(); ++p) {
        const quint32 count = 1u << rec.dirty(p).size();
        for (quint32 kept = 0; kept < count; ++kept) {
            ++combinations;
            lossy += kept + 1 < count;
            const QString cut = rec.describe(p, kept);
            QByteArray state;
            const QString problem = rec.materialise(p, kept, &state);
            QVERIFY2(problem.isEmpty(), qPrintable(cut + QStringLiteral(": ") + problem));
            if (opened.contains(state))
                continue;
            opened.insert(state);
            ++left[leftByCut(e)];
            const std::optional<QByteArray> found = powercut::inChild([&] { return openAfterCut(e).toUtf8(); }, &why);
            QVERIFY2(found, qPrintable(cut + QStringLiteral(": ") + why));
            QVERIFY2(found->isEmpty(), qPrintable(cut + QStringLiteral(": ") + QString::fromUtf8(*found)));
        }
    }
    // The model takes something away somewhere, or it tests no more than a kill.
    QVERIFY(lossy > 0);
    QByteArrayList states;
    for (auto it = left.cbegin(); it != left.cend(); ++it)
        states.append(QByteArray::number(it.value()) + ' ' + it.key());
    qInfo("%lld crash points, %lld combinations (%lld losing something), %lld states opened: %s",
          qlonglong(rec.points.size()), qlonglong(combinations), qlonglong(lossy), qlonglong(opened.size()),
          states.join(", ").constData());
}

QTEST_GUILESS_MAIN(TestPowerCut)
#include "tst_powercut.moc"
