#include "commandlinehost.h"

#include "framework/fileresult.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

void CommandLineHost::report(const QString &text)
{
    ++m_messages;
    m_console.err(QStringLiteral("karvath-save: ") + text + QLatin1Char('\n'));
}

int CommandLineHost::DoMessageBox(const QString &text, Buttons buttons, Answer)
{
    if (buttons == Ok) {
        report(text);
        return IDOK;
    }
    // A question states its case first and asks on its last line; only the
    // statement means something without a person to answer.
    const qsizetype lastLine = text.lastIndexOf(QLatin1Char('\n'));
    report(lastLine > 0 ? text.left(lastLine) : text);
    return buttons == YesNo ? IDNO : IDCANCEL;
}

QString CommandLineHost::DoSaveAsDialog(const QString &proposedName)
{
    // The document asks for another name when its file is read-only or gone.
    struct stat st;
    const QByteArray native = QFile::encodeName(proposedName);
    const FileCause cause = ::stat(native.constData(), &st) != 0 ? causeFromErrno(errno) : FileCause::AccessDenied;
    report(fileErrorText(cause == FileCause::None ? FileCause::AccessDenied : cause, proposedName));
    return QString();
}
