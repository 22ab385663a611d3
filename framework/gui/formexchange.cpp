/*
 * Runs one pass of a form's data exchange. UpdateData builds a FormExchange for one direction and
 * passes it to the form's exchange function, which calls text() and minMaxUInt() once per field,
 * in order. Each field lookup records that field as the last one, so a range check that follows
 * refers to it. A failure shows a message, then focuses and selects the field, and unwinds by
 * throwing ExchangeFailed. UpdateData catches that and returns false.
 */
#include "formexchange.h"

#include "controltable.h"

#include "framework/dataexchange.h"
#include "framework/strings.h"

#include <QLineEdit>

#include <new>
#include <stdexcept>

namespace {

// Thrown by FormExchange::fail once the user has been told.
struct ExchangeFailed {
};

void setTextIfChanged(QLineEdit *edit, const QString &text)
{
    // Setting a field's text moves its caret and drops its selection; a
    // field that already shows the text keeps both.
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

FormExchange::FormExchange(const ControlTable &controls, Direction direction, AppHost *host)
    : m_controls(controls)
    , m_direction(direction)
    , m_host(host)
{
}

QLineEdit *FormExchange::field(int id)
{
    auto *edit = m_controls.item<QLineEdit>(id);
    // An id that names no line edit escapes as std::logic_error. UpdateData's catch-all reports it
    // as an internal failure, not as a field failure.
    if (!edit)
        throw std::logic_error("form exchange: no edit field with this id");
    // Recorded before any conversion, so that fail() and a following minMaxUInt() point at this
    // field.
    m_lastField = edit;
    return edit;
}

void FormExchange::text(int id, quint32 &value)
{
    QLineEdit *edit = field(id);
    if (!isTaking()) {
        setTextIfChanged(edit, QString::number(value));
        return;
    }
    const std::optional<std::uint32_t> taken = dataexchange::takeUnsigned(edit->text());
    // fail() throws, so on bad text `value` is never assigned and keeps its old value.
    if (!taken)
        fail(framework::loadString(framework::IDS_PARSE_UINT));
    value = *taken;
}

void FormExchange::text(int id, QString &value)
{
    QLineEdit *edit = field(id);
    if (isTaking())
        value = edit->text();
    else
        setTextIfChanged(edit, value);
}

void FormExchange::minMaxUInt(quint32 value, quint32 min, quint32 max)
{
    // Call this right after the text() call for the same member: the failure focuses whichever
    // field was looked up last. Example: with min 1 and max 10, a taken value of 0 fails, while 10
    // passes.
    if (isTaking() && (value < min || value > max))
        fail(framework::loadString(framework::IDS_PARSE_UINT_RANGE).arg(min).arg(max));
}

void FormExchange::fail(const QString &message)
{
    m_host->DoMessageBox(message, AppHost::Ok, AppHost::IDOK);
    if (m_lastField) {
        m_lastField->setFocus(Qt::OtherFocusReason);
        m_lastField->selectAll();
    }
    m_failedField = m_lastField;
    throw ExchangeFailed{};
}

bool UpdateData(const ControlTable &controls, FormExchange::Direction direction, AppHost *host,
                const std::function<void(FormExchange &)> &exchange, QWidget **failedField)
{
    FormExchange dx(controls, direction, host);
    // Cleared first, so the caller sees nullptr on every path except a validation failure.
    if (failedField)
        *failedField = nullptr;
    QString text;
    try {
        exchange(dx);
        return true;
    } catch (const ExchangeFailed &) {
        if (failedField)
            *failedField = dx.failedField();
        return false;
    } catch (const std::bad_alloc &) {
        text = framework::loadString(framework::IDS_OUT_OF_MEMORY);
    } catch (...) {
    }
    // The text is still empty here for any exception other than std::bad_alloc, including the
    // logic_error from field().
    if (text.isEmpty())
        text = framework::loadString(framework::IDS_INTERNAL_FAILURE);
    host->DoMessageBox(text, AppHost::Ok, AppHost::IDOK);
    return false;
}
