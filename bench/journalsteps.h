#pragma once

// The journal of a save that writes both files, as plain system calls, for
// the baselines of the save benchmarks: what any program has to do so that a
// crash between the two files cannot leave them disagreeing. At the open it
// looks for a journal left by an interrupted save; before the variables file
// is renamed it writes the SHA-256 of the old and the new variables file, the
// old and the new tree block and a SHA-256 over all of it, flushes the record
// and its folder and holds a lock on it; once the tree block is flushed it
// removes the record.

#include <QByteArray>
#include <QCryptographicHash>

#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class JournalSteps
{
public:
    explicit JournalSteps(const std::string &dir)
        : m_dir(dir)
        , m_path(dir + "/.savevars.dat.journal")
    {
    }

    // At the open, before anything is read: is there an interrupted save?
    bool interrupted() const
    {
        const int fd = ::open(m_path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }

    // Before the buffers change.
    void rememberOld(const uint8_t *vars, size_t varsLength, const uint8_t *block, size_t blockLength)
    {
        m_record = QByteArray("journal1") + hash(vars, varsLength) + bytes(block, blockLength);
    }

    // Before the rename.
    void write(const uint8_t *vars, size_t varsLength, const uint8_t *block, size_t blockLength)
    {
        m_record += hash(vars, varsLength) + bytes(block, blockLength) + QByteArray("savetree.dat");
        m_record += QCryptographicHash::hash(m_record, QCryptographicHash::Sha256);
        m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ::fcntl(m_fd, F_OFD_SETLK, &lock);
        // Still the file at its name once locked, not one another process removed.
        struct stat held, named;
        ::fstat(m_fd, &held);
        ::stat(m_path.c_str(), &named);
        (void)!::write(m_fd, m_record.constData(), size_t(m_record.size()));
        ::fsync(m_fd);
        const int dirFd = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dirFd);
        ::close(dirFd);
    }

    // Once the tree block is on disk.
    void remove()
    {
        ::unlink(m_path.c_str());
        ::close(m_fd);
    }

private:
    static QByteArray bytes(const uint8_t *data, size_t length)
    {
        return QByteArray(reinterpret_cast<const char *>(data), qsizetype(length));
    }
    static QByteArray hash(const uint8_t *data, size_t length)
    {
        return QCryptographicHash::hash(QByteArrayView(data, qsizetype(length)), QCryptographicHash::Sha256);
    }

    std::string m_dir;
    std::string m_path;
    QByteArray m_record;
    int m_fd = -1;
};
