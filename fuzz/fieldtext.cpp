// Fuzz target: the text of an attribute field, as the form takes it at a save.
//
// Each input is one field's text: UTF-8 when it is valid UTF-8 (so the seeds
// are readable), otherwise UTF-16 in little-endian order, which reaches every
// code unit, lone surrogates included. The text is checked twice against a
// reading of the rule written afresh here: the parser alone must accept the
// same texts with the same values, and the form's exchange of one field (its
// conversion, then its range check 0 to 99) must leave the same value in the
// member or tell the user the same message. Any difference aborts, which
// libFuzzer reports as a crash with the input saved.

#include "framework/dataexchange.h"
#include "framework/gui/controltable.h"
#include "framework/gui/formexchange.h"
#include "res/formtemplate.h"
#include "res/resource.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr quint32 kMinAttribute = 0;
constexpr quint32 kMaxAttribute = 99;
// What the member holds before the exchange; a rejected text must leave it.
constexpr quint32 kUntouched = 4242;

const QString kNotANumber = QStringLiteral("Please enter a positive integer.");
const QString kOutOfRange = QStringLiteral("Please enter an integer between 0 and 99.");

// The rule as a user would read it: of the first 31 characters, blanks
// (spaces and tabs) may stand before and after; between them there must be
// an optional '+' and then decimal digits, and nothing else. A '+' before a
// number that is zero is refused. A number too large for 32 bits reads as
// the largest one, 4294967295.
std::optional<quint32> expectedValue(QStringView text)
{
    QStringView s = text.left(31);
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!s.isEmpty() && blank(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && blank(s.back()))
        s.chop(1);
    const bool plus = s.startsWith(u'+');
    if (plus)
        s = s.mid(1);
    if (s.isEmpty())
        return std::nullopt;
    for (QChar c : s)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
    while (s.size() > 1 && s.front() == u'0')
        s = s.mid(1);
    if (plus && s == u"0")
        return std::nullopt;
    // Same number of digits: comparing the texts compares the numbers.
    if (s.size() > 10 || (s.size() == 10 && s.compare(u"4294967295") > 0))
        return UINT32_MAX;
    quint32 value = 0;
    for (QChar c : s)
        value = value * 10 + quint32(c.unicode() - u'0');
    return value;
}

QString describe(QStringView text)
{
    QString out;
    for (QChar c : text)
        out += (c.unicode() >= 0x20 && c.unicode() < 0x7f) ? QString(c)
                                                           : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    return out;
}

[[noreturn]] void fault(QStringView text, const QString &what)
{
    std::fprintf(stderr, "fuzz_fieldtext: \"%s\": %s\n", qPrintable(describe(text)), qPrintable(what));
    std::abort();
}

QString decode(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    text.resize(qsizetype(size / 2));
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(data[2 * i] | data[2 * i + 1] << 8));
    return text;
}

QString describeResult(std::optional<quint32> v)
{
    return v ? QString::number(*v) : QStringLiteral("rejected");
}

struct Form {
    QWidget widget;
    ControlTable table;
    QLineEdit *field = nullptr;
};

Form *form = nullptr;

// Text layout in the line edit makes Qt warn about fonts; only its own
// failures are worth a line in the fuzzer's log.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// fontconfig keeps its caches to the end of the process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    // The fuzzer's own arguments are not Qt's: the application gets none.
    static int argc = 1;
    static char name[] = "fuzz_fieldtext";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    form = new Form;
    form->table.create(res::kCharacterForm, &form->widget);
    form->field = form->table.item<QLineEdit>(res::IDC_STRENGTH);
    if (!form->field) {
        std::fprintf(stderr, "fuzz_fieldtext: the form has no Strength field\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = decode(data, size);

    const std::optional<quint32> expected = expectedValue(text);
    const std::optional<std::uint32_t> parsed = dataexchange::takeUnsigned(text);
    if (parsed != expected)
        fault(text, QStringLiteral("parser gives %1, the rule %2").arg(describeResult(parsed), describeResult(expected)));

    // The field may hold the text differently from how it was set (a line
    // edit keeps at most 32767 characters); the rule is applied to what it holds.
    form->field->setText(text);
    const QString held = form->field->text();
    const std::optional<quint32> expectedHeld = expectedValue(held);

    FakeHost host;
    quint32 member = kUntouched;
    const bool taken = UpdateData(form->table, FormExchange::Take, &host, [&](FormExchange &dx) {
        dx.text(res::IDC_STRENGTH, member);
        dx.minMaxUInt(member, kMinAttribute, kMaxAttribute);
    });

    QString expectedMessage;
    if (!expectedHeld)
        expectedMessage = kNotANumber;
    else if (*expectedHeld > kMaxAttribute)
        expectedMessage = kOutOfRange;
    const quint32 expectedMember = expectedHeld ? *expectedHeld : kUntouched;

    const QStringList shown = host.texts();
    const QStringList wanted = expectedMessage.isEmpty() ? QStringList() : QStringList{expectedMessage};
    if (shown != wanted)
        fault(held, QStringLiteral("messages [%1], expected [%2]").arg(shown.join(u'|'), wanted.join(u'|')));
    if (taken != expectedMessage.isEmpty())
        fault(held, QStringLiteral("exchange result %1").arg(taken));
    if (member != expectedMember)
        fault(held, QStringLiteral("member %1, expected %2").arg(member).arg(expectedMember));
    return 0;
}
