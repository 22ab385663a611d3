#include "commandlinehost.h"

#include "framework/fileresult.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

void CommandLineHost::report(const QString &text)
{
    ++m_messages;
    m_console.err(QStringLiteral("karvath-save: ") + cli::printableMessage(text, m_names) + QLatin1Char('\n'));
}

void CommandLineHost::addNames(const QString &path)
{
    // By name rather than by whole path: a message may quote a path that
    // only shares a folder with the one given (the tree file, the journal).
    for (const QString &name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (name != cli::printable(name) && !m_names.contains(name))
            m_names.append(name);
    }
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
