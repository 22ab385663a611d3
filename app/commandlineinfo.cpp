/*
 * Turns the program's arguments into one CCommandLineInfo. ParseCommandLine skips the program,
 * strips the sign from each flag and hands every argument to ParseParam, which routes it to
 * ParseParamFlag or ParseParamNotFlag and then ParseLast. The flag table serves both the "/" test
 * and each word's letter-case rule.
 */
#include "commandlineinfo.h"

namespace {

enum class Case { Exact, Any };

struct FlagWord {
    const char *text;
    Case letterCase;
};

constexpr FlagWord kFlagWords[] = {
    {"pt", Case::Exact},
    {"p", Case::Exact},
    {"Unregister", Case::Any},
    {"Unregserver", Case::Any},
    {"dde", Case::Exact},
    {"Embedding", Case::Any},
    {"Automation", Case::Any},
};

// Finds `word` in the table by exact spelling, then compares `text` under that entry's case rule;
// a `word` not in the table matches nothing. So "embedding" matches "Embedding", but "P" does not
// match "p".
bool matches(const QString &text, const char *word)
{
    for (const FlagWord &f : kFlagWords) {
        if (qstrcmp(f.text, word) == 0) {
            const Qt::CaseSensitivity cs = f.letterCase == Case::Exact ? Qt::CaseSensitive : Qt::CaseInsensitive;
            return text.compare(QLatin1String(f.text), cs) == 0;
        }
    }
    return false;
}

} // namespace

bool CCommandLineInfo::IsFlagWord(const QString &text)
{
    for (const FlagWord &f : kFlagWords) {
        if (matches(text, f.text))
            return true;
    }
    return false;
}

void CCommandLineInfo::ParseParam(const QString &param, bool isFlag, bool isLast)
{
    if (isFlag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(isLast);
}

void CCommandLineInfo::ParseParamFlag(const QString &flag)
{
    if (matches(flag, "pt"))
        m_nShellCommand = FilePrintTo;
    else if (matches(flag, "p"))
        m_nShellCommand = FilePrint;
    else if (matches(flag, "Unregister") || matches(flag, "Unregserver"))
        m_nShellCommand = AppUnregister;
    else if (matches(flag, "dde"))
        m_nShellCommand = FileDDE;
    else if (matches(flag, "Embedding"))
        m_bRunEmbedded = true;
}

void CCommandLineInfo::ParseParamNotFlag(const QString &param)
{
    // The first argument that is not a flag is always the file name; after -pt the next three fill
    // printer, driver and port in turn, and any more are dropped.
    if (m_strFileName.isEmpty())
        m_strFileName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.isEmpty())
        m_strPrinterName = param;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.isEmpty())
        m_strDriverName = param;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.isEmpty())
        m_strPortName = param;
}

void CCommandLineInfo::ParseLast(bool isLast)
{
    // Runs after every argument, flag or not, so "game.dat -Embedding" still ends as FileOpen; a
    // print, unregister or DDE command is left as it is.
    if (isLast && m_nShellCommand == FileNew && !m_strFileName.isEmpty())
        m_nShellCommand = FileOpen;
}

void ParseCommandLine(const QStringList &arguments, CCommandLineInfo &info)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        const bool isLast = i == arguments.size() - 1;
        const QString rest = arg.mid(1);
        // A "/" argument that is no flag word, such as "/home/x/savevars.dat" or "/P", stays whole
        // as a file name; a lone "-" gives an empty flag, which matches nothing and is ignored.
        const bool isFlag = arg.startsWith(QLatin1Char('-'))
                            || (arg.startsWith(QLatin1Char('/')) && CCommandLineInfo::IsFlagWord(rest));
        info.ParseParam(isFlag ? rest : arg, isFlag, isLast);
    }
}
