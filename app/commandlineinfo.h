#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do at start-up, read from its arguments.
//
// Each argument is a flag or a file name. An argument that begins with "-" is
// a flag; one that begins with "/" is a flag only when the rest of it is one
// of the seven flag words below (with their letter-case rules), because on
// this system every absolute path begins with "/" and file managers pass
// such paths. The flag words: "pt", "p" and "dde" in exact letter case;
// "Unregister", "Unregserver", "Embedding" and "Automation" in any letter
// case. "Automation" is taken and changes nothing; unknown flags are
// ignored. The first argument that is not a flag is the file name; later
// ones fill the print-to names, or are ignored.
class CCommandLineInfo
{
public:
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister };

    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
    QString m_strPrinterName;
    QString m_strDriverName;
    QString m_strPortName;
    bool m_bRunEmbedded = false;

    // Takes one argument; `isFlag` says that `param` is the text after the
    // leading "-" or "/", `isLast` that no argument follows.
    void ParseParam(const QString &param, bool isFlag, bool isLast);

    // Whether `text` (the part after "-" or "/") is one of the flag words.
    static bool IsFlagWord(const QString &text);

private:
    void ParseParamFlag(const QString &flag);
    void ParseParamNotFlag(const QString &param);
    void ParseLast(bool isLast);
};

// Fills `info` from the program's arguments, the program itself first (it
// is skipped), as the shell split them.
void ParseCommandLine(const QStringList &arguments, CCommandLineInfo &info);
