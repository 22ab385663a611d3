#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Where the tool's words go: what was asked for on standard output, messages
// on standard error. Tests read both without a process of their own.
class Console
{
public:
    virtual ~Console() = default;
    virtual void out(const QString &text) = 0;
    virtual void err(const QString &text) = 0;
    // Pushes standard output out. False, with errno set, when it could not
    // all be written: EBADF when the tool was started with standard output
    // closed, EPIPE when the program reading it has ended, others as the
    // system reports them (ENOSPC for a full disk).
    virtual bool flush() { return true; }
};

// The process's own standard output and standard error.
//
// Made first thing in main(), before anything opens a file: a standard
// stream the tool was started without (closed by the caller) gets /dev/null
// in its place, so that no file the tool opens later takes its number and
// receives what is printed. Output for a standard output found closed is
// dropped and flush() then reports EBADF. A broken pipe must be ignored by
// the caller (SIGPIPE), so that writing to it fails with EPIPE instead of
// ending the process without a word.
class StdConsole : public Console
{
public:
    StdConsole();
    void out(const QString &text) override;
    void err(const QString &text) override;
    bool flush() override;

private:
    bool m_outClosed = false;
    int m_outError = 0;  // the first failure writing standard output
};

namespace cli {

// Text that came from a file or a path, as the tool prints it for a person:
// every control character is shown as an escape, so that a name cannot move
// the cursor, set the terminal's title or break a line. Tab, line feed and
// carriage return become \t, \n and \r; every other C0 control (U+0000 to
// U+001F), DEL (U+007F) and C1 control (U+0080 to U+009F) becomes \x and two
// lowercase hex digits (ESC is \x1b); a backslash becomes \\, so that the
// escapes cannot be confused with the same characters typed. Everything else
// is kept. JSON output does not use this: JSON escapes by its own rules.
QString printable(QStringView text);

// The same for a whole message that mixes the tool's own words with names:
// the names listed in `names` (each a piece of text from a file or a path)
// are shown as printable() shows them wherever they occur; in the rest, the
// message's own line breaks stay and every other control character is
// escaped by the same rule, backslashes kept as they are.
QString printableMessage(QStringView text, const QStringList &names);

// `text` filled out to `width` characters with spaces after it, or before it
// (rightAligned), for the columns of text output; a longer text is kept whole.
QString padded(const QString &text, qsizetype width);
QString rightAligned(const QString &text, qsizetype width);

} // namespace cli
