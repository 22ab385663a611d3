#pragma once

// For the tests that run the save tool (tests/savetool.cpp), whose path
// their build gives as KV_SAVETOOL.
#ifndef KV_SAVETOOL
#error "savetool.h is for tests built with KV_SAVETOOL, the path of kvsavetool"
#endif

#include <QProcess>
#include <QString>

// Another process holding a file the way another program writing it does,
// and as a running save holds its journal and its tree file: open for
// writing, exclusively, under an open-file-description lock.
class Holder
{
public:
    Holder() = default;
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;
    ~Holder() { release(); }

    // Whether `path` is held once this returns.
    bool hold(const QString &path)
    {
        m_process.start(QStringLiteral(KV_SAVETOOL), {QStringLiteral("--hold"), path});
        return m_process.waitForReadyRead(30000) && m_process.readLine().trimmed() == "held";
    }

    // Lets go of the file; whether the holder has ended.
    bool release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        m_process.closeWriteChannel();
        return m_process.waitForFinished(30000);
    }

private:
    QProcess m_process;
};
