// The byte model of a saved game: where the attributes' copies lie, what a
// record reads and writes within its loaded bytes only, and the name's decoding.
#include "savegame/savedgamerecord.h"

#include <QTest>

#include <cstring>
#include <set>

using namespace savegame;

class TestSavedGameRecord : public QObject
{
    Q_OBJECT

private slots:
    void copiesLieWhereTheGameKeepsThem();
    void readsAndWritesOnlyLoadedBytes_data();
    void readsAndWritesOnlyLoadedBytes();
    void bytesHeldElsewhereFollowTheSameRules();
    void nameEndsAtItsNulAndDecodesTheGamesText_data();
    void nameEndsAtItsNulAndDecodesTheGamesText();
    void takesAtMostItsBuffers();
};

void TestSavedGameRecord::copiesLieWhereTheGameKeepsThem()
{
    // Strength, Integrity, Willpower, Agility, Endurance, Personality,
    // Speed, Luck: 4 bytes apart from offset 32; the second copy 32 bytes
    // on, the tree file's two at 101 and 133.
    const int first[kAttributeCount] = {32, 36, 40, 44, 48, 52, 56, 60};
    std::set<qsizetype> treeCopies;
    for (int row = 0; row < kAttributeCount; ++row) {
        const Attribute &a = kAttributes[size_t(row)];
        QCOMPARE(a.firstCopy, first[row]);
        QCOMPARE(a.secondCopy, first[row] + 32);
        QCOMPARE(a.thirdCopy, first[row] + 69);
        QCOMPARE(a.fourthCopy, first[row] + 101);
        treeCopies.insert({a.thirdCopy, a.fourthCopy});
    }
    QCOMPARE(kMinVarsLength, first[Luck] + 1);
    // The tree block's bytes a save may change are these 16 and no other.
    for (qsizetype i = 0; i < kTreeBlockSize; ++i)
        QCOMPARE(isTreeCopy(i), treeCopies.count(i) == 1);
}

void TestSavedGameRecord::readsAndWritesOnlyLoadedBytes_data()
{
    QTest::addColumn<int>("varsLength");
    QTest::addColumn<int>("treeLength");
    QTest::newRow("both whole") << 2000 << 512;
    QTest::newRow("no tree file") << 2000 << 0;
    QTest::newRow("variables end inside the second copies") << 70 << 512;
    QTest::newRow("tree block ends between its copies") << 2000 << 120;
    QTest::newRow("variables end before the first copy of Luck") << 60 << 512;
}

void TestSavedGameRecord::readsAndWritesOnlyLoadedBytes()
{
    QFETCH(int, varsLength);
    QFETCH(int, treeLength);
    SavedGameRecord record;
    record.setVars(QByteArray(varsLength, '\x11'));
    record.setTree(QByteArray(treeLength, '\x22'));
    // Bytes past the lengths are not loaded; a write must leave them.
    std::memset(record.m_varsBuffer + varsLength, 0x33, size_t(kVarsBufferSize - varsLength));
    std::memset(record.m_treeBlock + treeLength, 0x44, size_t(kTreeBlockSize - treeLength));

    for (const Attribute &a : kAttributes)
        record.setValue(a, 99);

    for (const Attribute &a : kAttributes) {
        const AttributeCopies copies = record.copies(a);
        const int offsets[] = {a.firstCopy, a.secondCopy, a.thirdCopy, a.fourthCopy};
        for (size_t i = 0; i < 4; ++i) {
            const bool inVars = i < 2;
            const bool loaded = offsets[i] < (inVars ? varsLength : treeLength);
            const uint8_t *bytes = inVars ? record.m_varsBuffer : record.m_treeBlock;
            QCOMPARE(int(bytes[offsets[i]]), loaded ? 99 : inVars ? 0x33 : 0x44);
            QCOMPARE(copies[i].has_value(), loaded);
        }
        QCOMPARE(int(record.value(a)), a.firstCopy < varsLength ? 99 : 0);
    }
    // Nothing but the copies changed.
    int changed = 0;
    for (int i = 0; i < varsLength; ++i)
        changed += record.m_varsBuffer[i] != 0x11;
    for (int i = 0; i < treeLength; ++i)
        changed += record.m_treeBlock[i] != 0x22;
    int copiesLoaded = 0;
    for (const Attribute &a : kAttributes)
        for (const std::optional<uint8_t> &copy : record.copies(a))
            copiesLoaded += copy.has_value();
    QCOMPARE(changed, copiesLoaded);
}

void TestSavedGameRecord::bytesHeldElsewhereFollowTheSameRules()
{
    QByteArray vars(70, '\0'), tree(120, '\0');
    setValueIn(&vars, &tree, kAttributes[Luck], 7);
    setValueIn(&vars, nullptr, kAttributes[Strength], 5);
    QCOMPARE(vars.size(), 70);  // never grown
    QCOMPARE(tree.size(), 120);
    QCOMPARE(int(valueIn(vars, kAttributes[Luck])), 7);
    QCOMPARE(int(valueIn(vars.left(60), kAttributes[Luck])), 0);
    const AttributeCopies luck = copiesIn(vars, tree, kAttributes[Luck]);
    QCOMPARE(luck[0], std::optional<uint8_t>(7));
    QCOMPARE(luck[1], std::optional<uint8_t>());   // offset 92, past 70 bytes
    QCOMPARE(luck[2], std::optional<uint8_t>());   // offset 129, past 120 bytes
    QCOMPARE(luck[3], std::optional<uint8_t>());
    const AttributeCopies strength = copiesIn(vars, tree, kAttributes[Strength]);
    QCOMPARE(strength[1], std::optional<uint8_t>(5));
    QCOMPARE(strength[2], std::optional<uint8_t>(0));  // the tree was not given

    // One copy alone, into the bytes of the file that holds it.
    setCopyIn(&tree, kAttributes[Strength], 2, 9);
    setCopyIn(&tree, kAttributes[Strength], 3, 9);  // past the tree bytes' end
    setCopyIn(&vars, kAttributes[Luck], 1, 9);      // past the variables bytes' end
    QCOMPARE(vars.size(), 70);
    QCOMPARE(tree.size(), 120);
    const AttributeCopies changed = copiesIn(vars, tree, kAttributes[Strength]);
    QCOMPARE(changed[1], std::optional<uint8_t>(5));
    QCOMPARE(changed[2], std::optional<uint8_t>(9));
    QCOMPARE(int(uint8_t(tree[kAttributes[Strength].thirdCopy])), 9);
}

void TestSavedGameRecord::nameEndsAtItsNulAndDecodesTheGamesText_data()
{
    QTest::addColumn<QByteArray>("vars");
    QTest::addColumn<QString>("name");
    QTest::newRow("ends at its NUL") << QByteArray("Jo\0xyz", 6) << QStringLiteral("Jo");
    QTest::newRow("no NUL: all loaded bytes") << QByteArray("Aldric") << QStringLiteral("Aldric");
    QTest::newRow("empty") << QByteArray("\0Jo", 3) << QString();
    QTest::newRow("Windows-1252 letters")
        << QByteArray("\xC9\x80\x9F", 3) << QString(QChar(0xC9)) + QChar(0x20AC) + QChar(0x0178);
    QTest::newRow("bytes the code leaves undefined")
        << QByteArray("\x81\x8D\x8F\x90\x9D", 5) << QString(5, QChar(QChar::ReplacementCharacter));
}

void TestSavedGameRecord::nameEndsAtItsNulAndDecodesTheGamesText()
{
    QFETCH(QByteArray, vars);
    QFETCH(QString, name);
    SavedGameRecord record;
    record.setVars(vars);
    // A byte past the loaded ones is no part of the name.
    record.m_varsBuffer[vars.size()] = 'X';
    QCOMPARE(record.name(), name);
}

void TestSavedGameRecord::takesAtMostItsBuffers()
{
    SavedGameRecord record;
    record.setVars(QByteArray(70000, 'v'));
    record.setTree(QByteArray(600, 't'));
    QCOMPARE(record.m_nVarsLength, quint32(kVarsBufferSize));
    QCOMPARE(record.m_nTreeLength, quint32(kTreeBlockSize));
    QCOMPARE(record.vars().size(), kVarsBufferSize);
    record.clear();
    QCOMPARE(record.m_nVarsLength, 0u);
    QCOMPARE(record.m_nTreeLength, 0u);
    QCOMPARE(record.m_varsBuffer[0], uint8_t(0));
    QVERIFY(record.name().isEmpty());
}

QTEST_APPLESS_MAIN(TestSavedGameRecord)
#include "tst_savedgamerecord.moc"
