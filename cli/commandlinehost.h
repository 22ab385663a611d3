#pragma once

#include "console.h"

#include "framework/apphost.h"

// The application seam of the command-line tool. There is no window and no
// person to ask: a message box becomes a line on standard error, prefixed
// with the tool's name; a question is answered with the choice that changes
// nothing (No, or Cancel) after its statement has been printed, so a save
// that would ask, for example because another program changed the files since
// the tool read them, fails with that message; the Save As dialog is refused
// with the reason a save to the file itself was not possible.
//
// A message names files, and a file's path may hold control characters: the
// paths the tool was given are announced with addNames(), and every message
// is printed with them escaped (cli::printableMessage).
class CommandLineHost : public AppHost
{
public:
    explicit CommandLineHost(Console &console) : m_console(console) {}

    int DoMessageBox(const QString &text, Buttons buttons, Answer defaultAnswer) override;
    QString DoSaveAsDialog(const QString &proposedName) override;

    // How many messages have been printed so far.
    int messageCount() const { return m_messages; }
    // Prints one message as DoMessageBox does, for the tool's own messages.
    void report(const QString &text);
    // Text from a file or a path that messages may quote: the folder and
    // file names in it that hold a control character or a backslash are
    // shown escaped in every message from now on.
    void addNames(const QString &path);

private:
    Console &m_console;
    QStringList m_names;
    int m_messages = 0;
};
