#include "console.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

void appendEscaped(QString &out, QChar c)
{
    switch (c.unicode()) {
    case u'\t':
        out += QLatin1String("\\t");
        return;
    case u'\n':
        out += QLatin1String("\\n");
        return;
    case u'\r':
        out += QLatin1String("\\r");
        return;
    }
    out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
}

// Whether `fd` is open; the process's own descriptors are asked beside any
// seam: asking cannot fail in a way a test could make.
bool isOpen(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

} // namespace

StdConsole::StdConsole()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (isOpen(fd))
            continue;
        if (fd == STDOUT_FILENO)
            m_outClosed = true;
        // The lowest free number is the one missing.
        const int null = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd)
            ::close(null);
    }
}

void StdConsole::out(const QString &text)
{
    if (text.isEmpty())
        return;
    if (m_outClosed) {
        if (m_outError == 0)
            m_outError = EBADF;
        return;
    }
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) && m_outError == 0)
        m_outError = errno != 0 ? errno : EIO;
}

void StdConsole::err(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

bool StdConsole::flush()
{
    errno = 0;
    const bool flushed = m_outClosed || (std::fflush(stdout) == 0 && !std::ferror(stdout));
    // The first failure names the cause: a later flush of what is left may
    // fail differently, or not at all once the buffer is empty.
    if (m_outError == 0 && !flushed)
        m_outError = errno != 0 ? errno : EIO;
    errno = m_outError;
    return m_outError == 0;
}

namespace cli {

QString printable(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (isControl(c.unicode()))
            appendEscaped(out, c);
        else if (c == u'\\')
            out += QLatin1String("\\\\");
        else
            out += c;
    }
    return out;
}

QString printableMessage(QStringView text, const QStringList &names)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // The longest name that starts here, so that a name inside a longer
        // one is not taken first.
        const QString *found = nullptr;
        for (const QString &name : names)
            if (!name.isEmpty() && text.mid(i).startsWith(name) && (!found || name.size() > found->size()))
                found = &name;
        if (found) {
            out += printable(*found);
            i += found->size();
            continue;
        }
        const QChar c = text[i++];
        if (c != u'\n' && isControl(c.unicode()))
            appendEscaped(out, c);
        else
            out += c;
    }
    return out;
}

QString padded(const QString &text, qsizetype width)
{
    return text + QString(std::max<qsizetype>(width - text.size(), 0), QLatin1Char(' '));
}

QString rightAligned(const QString &text, qsizetype width)
{
    return QString(std::max<qsizetype>(width - text.size(), 0), QLatin1Char(' ')) + text;
}

} // namespace cli
