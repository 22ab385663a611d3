/*
 * Checks dataexchange::takeUnsigned against a table of field texts. Each row says whether the text
 * is accepted and, if so, the 32-bit value it yields. The rows pin down four rules: a value past
 * the range is clamped rather than refused, only tab and space count as blanks around the number,
 * a plus sign is optional, and characters past a fixed count are never looked at.
 */
#include "framework/dataexchange.h"

#include <QTest>

#include <optional>

// The conversion of a field's text to an unsigned number, at its edges. The
// form's own test goes through the same cases a user meets, with their messages.
class TestDataExchange : public QObject
{
    Q_OBJECT

private slots:
    void takeUnsigned_data();
    void takeUnsigned();
};

void TestDataExchange::takeUnsigned_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<quint32>("value");

    // Thirty zeros and a 7 make 31 characters, so the 7 is the last one read and anything appended
    // becomes the 32nd.
    const QString digits31 = QString(30, u'0') + u'7';

    QTest::newRow("largest") << QStringLiteral("4294967295") << true << 4294967295u;
    // A value just past 4294967295 is clamped to it, not refused; thirty nines show the clamp
    // holds however far over the text goes.
    QTest::newRow("one past the largest saturates") << QStringLiteral("4294967296") << true << 4294967295u;
    QTest::newRow("thirty digits saturate") << QString(30, u'9') << true << 4294967295u;
    QTest::newRow("tabs and spaces around") << QStringLiteral("\t \t12 \t ") << true << 12u;
    QTest::newRow("plus and leading zeros") << QStringLiteral("+0012") << true << 12u;
    QTest::newRow("zeros only") << QStringLiteral("00") << true << 0u;
    QTest::newRow("zero then blanks") << QStringLiteral("0  ") << true << 0u;
    // Only the first 31 characters are examined, so the x appended here goes unread and the value
    // is 7.
    QTest::newRow("31st character ends the text") << digits31 + QStringLiteral("x") << true << 7u;
    QTest::newRow("32nd character is not read") << QStringLiteral("5") + QString(30, u' ') + QStringLiteral("-") << true << 5u;
    QTest::newRow("31st character still read") << QStringLiteral("5") + QString(29, u' ') + QStringLiteral("x") << false << 0u;
    // The 5 is the 32nd character, so the 31 characters read are blanks only and the text is
    // refused like "blanks only".
    QTest::newRow("number starting after 31 blanks") << QString(31, u' ') + QStringLiteral("5") << false << 0u;
    QTest::newRow("empty") << QString() << false << 0u;
    QTest::newRow("blanks only") << QStringLiteral("  \t ") << false << 0u;
    QTest::newRow("letters") << QStringLiteral("abc") << false << 0u;
    QTest::newRow("minus one") << QStringLiteral("-1") << false << 0u;
    QTest::newRow("minus zero") << QStringLiteral("-0") << false << 0u;
    // A sign is refused before a number that is zero: "+0", "+00" and "-0" all fail, though
    // "+0012" gives 12.
    QTest::newRow("plus zero") << QStringLiteral("+0") << false << 0u;
    QTest::newRow("blank inside the number") << QStringLiteral("4 2") << false << 0u;
    QTest::newRow("letter after the number") << QStringLiteral("42x") << false << 0u;
    QTest::newRow("hexadecimal") << QStringLiteral("0x2A") << false << 0u;
    QTest::newRow("plus alone") << QStringLiteral("+") << false << 0u;
    QTest::newRow("plus zeros") << QStringLiteral("+00") << false << 0u;
    QTest::newRow("two plus signs") << QStringLiteral("++1") << false << 0u;
    QTest::newRow("plus minus") << QStringLiteral("+-1") << false << 0u;
    QTest::newRow("minus after blanks") << QStringLiteral("  -5") << false << 0u;
    QTest::newRow("minus then blank") << QStringLiteral("- 5") << false << 0u;
    QTest::newRow("blank between plus and digits") << QStringLiteral("+ 5") << false << 0u;
    QTest::newRow("zero then plus") << QStringLiteral("0+") << false << 0u;
    // A line break, carriage return or no-break space on either side, and a digit outside ASCII,
    // are all refused, since tab and space are the only blanks taken.
    QTest::newRow("line break before") << QStringLiteral("\n5") << false << 0u;
    QTest::newRow("line break after") << QStringLiteral("5\r\n") << false << 0u;
    QTest::newRow("no-break space before") << QStringLiteral("\u00A05") << false << 0u;
    QTest::newRow("full-width digit") << QStringLiteral("\uFF15") << false << 0u;
    QTest::newRow("decimal point") << QStringLiteral("4.0") << false << 0u;
    QTest::newRow("digit grouping") << QStringLiteral("1,000") << false << 0u;
}

void TestDataExchange::takeUnsigned()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(quint32, value);

    const std::optional<std::uint32_t> taken = dataexchange::takeUnsigned(text);
    QCOMPARE(taken.has_value(), accepted);
    // A refused text gives an empty optional, and the value column is compared only for accepted
    // rows, so its 0 in refused rows is never checked.
    if (accepted)
        QCOMPARE(*taken, value);
}

QTEST_GUILESS_MAIN(TestDataExchange)
#include "tst_dataexchange.moc"
