// The link between a saved game's bytes and its two files, on its own and
// driven as the document drives it: a load takes both files, a save writes
// both or neither, another program's change found at the last moment stops
// the save, and what it last read or wrote is what a reading of the files
// shows.
#include "savegame/savesynchronizer.h"

#include "testsupport.h"
#include "testsupport/faults.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

using namespace savegame;
using fixture::SaveCase;

namespace {

constexpr int kNew = 33;

// Whether a reading of the files shows what `known` says is on disk.
bool shows(const DiskState &reading, const DiskState &known)
{
    return reading.varsThere == known.varsThere && reading.vars == known.vars && reading.treeThere == known.treeThere
           && reading.treeBlock == known.treeBlock;
}

// A saved game made in `folder`, loaded as an open loads it, with every
// attribute set to kNew as the form commits it and a save planned to the
// loaded file.
struct PlannedSave {
    SaveCase game;
    SaveSynchronizer files;
    SavedGameRecord record;
    SavePlan plan;
    bool ready = false;

    explicit PlannedSave(const QString &folder)
        : game(folder, kNew)
    {
        if (!game.written || !loadAsOpenDoes(files, game.vars, record))
            return;
        for (const Attribute &attribute : kAttributes)
            record.setValue(attribute, uint8_t(kNew));
        ready = bool(files.plan(game.vars, game.vars, &plan));
    }
};

} // namespace

class TestSaveSynchronizer : public QObject
{
    Q_OBJECT

private slots:
    void saveWritesBothFilesAndIsWhatIsKnown();
    void failedTreeBlockPutsTheVariablesFileBack();
    void changeFoundAtTheLastMomentWritesNothing();
    void readingTheFilesRefusesWhatIsNotTheSavedGame();

private:
    QTemporaryDir m_dir;
};

void TestSaveSynchronizer::saveWritesBothFilesAndIsWhatIsKnown()
{
    PlannedSave save(m_dir.filePath(QStringLiteral("save")));
    QVERIFY(save.ready);
    const SaveCase &game = save.game;
    SaveSynchronizer &files = save.files;
    QVERIFY(files.isTreeOpen());

    DiskState now;
    QVERIFY(files.readFilesNow(&now));
    QVERIFY(shows(now, files.known()));
    const quint64 serial = files.knownSerial();

    QVERIFY(save.plan.toLoadedFile);
    QCOMPARE(save.plan.tree, SavePlan::HeldTree);
    const SaveResult result = files.write(save.plan, save.record);
    QVERIFY2(result.saved, qPrintable(fileErrorText(result.error)));

    QCOMPARE(fixture::read(game.vars), game.newVars);
    QCOMPARE(fixture::read(game.tree), game.newTree);
    QCOMPARE(game.check(), QString());
    // What was written is what is known, and a reading shows just that.
    QVERIFY(files.knownSerial() > serial);
    QVERIFY(files.readFilesNow(&now));
    QVERIFY(shows(now, files.known()));
}

void TestSaveSynchronizer::failedTreeBlockPutsTheVariablesFileBack()
{
    // The calls of a whole save, to find the tree block's write: the first
    // write after the variables file is renamed into place.
    QList<faults::Call> calls;
    {
        PlannedSave save(m_dir.filePath(QStringLiteral("count")));
        QVERIFY(save.ready);
        calls = faults::callsOf([&] { QVERIFY(save.files.write(save.plan, save.record).saved); });
    }
    const auto rename = std::find_if(calls.cbegin(), calls.cend(), [](const faults::Call &c) { return c.op == sysio::Op::Rename; });
    QVERIFY(rename != calls.cend());
    const auto treeWrite = std::find_if(rename, calls.cend(), [](const faults::Call &c) { return c.op == sysio::Op::Write; });
    QVERIFY(treeWrite != calls.cend());

    PlannedSave save(m_dir.filePath(QStringLiteral("fail")));
    QVERIFY(save.ready);
    const SaveCase &game = save.game;
    SaveResult result;
    {
        faults::FailingCall failing(treeWrite - calls.cbegin(), EIO);
        result = save.files.write(save.plan, save.record);
        QCOMPARE(failing.failed(), std::optional<sysio::Op>(sysio::Op::Write));
    }
    QVERIFY(!result.saved);
    QCOMPARE(result.error.sysError, EIO);
    QVERIFY(result.undoError);
    // Both files as they were: the variables file got its old bytes back.
    QCOMPARE(fixture::read(game.vars), game.oldVars);
    QCOMPARE(fixture::read(game.tree), game.oldTree);
    QCOMPARE(game.check(), QString());
}

void TestSaveSynchronizer::changeFoundAtTheLastMomentWritesNothing()
{
    PlannedSave save(m_dir.filePath(QStringLiteral("changed")));
    QVERIFY(save.ready);
    const SaveCase &game = save.game;
    QVERIFY(save.plan.changed.isEmpty());

    // The game saves after the plan, before the write.
    QByteArray theirs = game.oldVars;
    fixture::setCopy(theirs, 0, 0, 7);
    fixture::setCopy(theirs, 0, 1, 7);
    QVERIFY(fixture::write(game.vars, theirs));

    const SaveResult result = save.files.write(save.plan, save.record);
    QVERIFY(!result.saved);
    QCOMPARE(result.changedUnderSave, game.vars);
    QCOMPARE(fixture::read(game.vars), theirs);
    QCOMPARE(fixture::read(game.tree), game.oldTree);
    QVERIFY(fixture::leftovers(game.dir).isEmpty());
}

void TestSaveSynchronizer::readingTheFilesRefusesWhatIsNotTheSavedGame()
{
    const SaveCase game(m_dir.filePath(QStringLiteral("reading")), kNew);
    SaveSynchronizer files;
    SavedGameRecord record;
    QVERIFY(loadAsOpenDoes(files, game.vars, record));

    // The tree file gone is no failure: the reading says it is not there.
    QVERIFY(QFile::rename(game.tree, game.tree + QStringLiteral(".away")));
    DiskState now;
    QVERIFY(files.readFilesNow(&now));
    QVERIFY(now.varsThere);
    QVERIFY(!now.treeThere);

    // A FIFO in the variables file's place is refused, and never waited on.
    QVERIFY(QFile::remove(game.vars));
    QVERIFY(::mkfifo(QFile::encodeName(game.vars).constData(), 0600) == 0);
    const FileResult r = files.readFilesNow(&now);
    QVERIFY(!r);
    QVERIFY2(fileErrorText(r).contains(game.vars), qPrintable(fileErrorText(r)));
}

QTEST_GUILESS_MAIN(TestSaveSynchronizer)
#include "tst_savesynchronizer.moc"
