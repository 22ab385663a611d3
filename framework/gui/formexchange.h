#pragma once

#include "framework/apphost.h"

#include <QString>

#include <functional>

class ControlTable;
class QLineEdit;
class QWidget;

// One run of a form's data exchange: members go into their fields (Show) or
// are read back from them (Take). A form lists its fields once, in member
// order, as calls on this object; the same list serves both directions.
//
// Taking stops at the first field that fails. The user is told why through
// the application's message box, then the focus goes to that field with its
// whole text selected. Fields before it have been taken into their members;
// the failing member keeps its old value unless its text converted; fields
// after it are not read. Showing never fails and never checks a range.
class FormExchange
{
public:
    enum Direction { Show, Take };

    FormExchange(const ControlTable &controls, Direction direction, AppHost *host);

    bool isTaking() const { return m_direction == Take; }

    // An unsigned number. Shown in decimal; taken by the rules of
    // dataexchange::takeUnsigned, failing with "Please enter a positive integer.".
    void text(int id, quint32 &value);
    // A text, shown and taken whole.
    void text(int id, QString &value);
    // When taking, fails the field exchanged last unless `value` lies in
    // [min, max], with "Please enter an integer between <min> and <max>.".
    void minMaxUInt(quint32 value, quint32 min, quint32 max);

    // Shows `message`, then moves the focus to the field exchanged last with
    // its text selected, and ends the exchange.
    [[noreturn]] void fail(const QString &message);

    // The field that failed, once the exchange has failed.
    QWidget *failedField() const { return m_failedField; }

private:
    QLineEdit *field(int id);

    const ControlTable &m_controls;
    Direction m_direction;
    AppHost *m_host;
    QLineEdit *m_lastField = nullptr;
    QWidget *m_failedField = nullptr;
};

// Runs `exchange` in one direction over a form's fields. Returns true when
// every field was exchanged. False when one failed (the user has been told)
// or when anything else went wrong: then the user reads that failure's own
// text ("Out of memory."), else "Internal application error.", and the
// focus stays where it was. `failedField`, when given, receives the field
// that failed validation, or nullptr.
bool UpdateData(const ControlTable &controls, FormExchange::Direction direction, AppHost *host,
                const std::function<void(FormExchange &)> &exchange, QWidget **failedField = nullptr);
