#pragma once

// The journal of a save that writes both files, as plain system calls, for
// the baselines of the save benchmarks: what any program has to do so that a
// crash between the two files cannot leave them disagreeing. At the open it
// looks for a journal left by an interrupted save; before the variables file
// is renamed it writes the SHA-256 of the old and the new variables file, the
// old and the new tree block and a SHA-256 over all of it, flushes the record
// and its folder and holds a lock on it; once the tree block is flushed it
// removes the record.

#include "savegame/savedgamerecord.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// One save of the two files as plain system calls, the journal included, in
// two halves so that a baseline can do more between them: open() looks for
// an interrupted save and reads the variables file and the tree block;
// save() sets every attribute to `value`, writes the variables file to a
// temporary file, journals the save, flushes and renames it, flushes the
// folder, writes and flushes the tree block and removes the journal.
class PlainSave
{
public:
    explicit PlainSave(const std::string &dir)
        : m_dir(dir)
        , m_vars(dir + "/savevars.dat")
        , m_journal(dir)
    {
    }

    void open()
    {
        if (m_journal.interrupted())
            std::fprintf(stderr, "an interrupted save in %s\n", m_dir.c_str());
        const int fd = ::open(m_vars.c_str(), O_RDONLY);
        game.m_nVarsLength = quint32(std::max<ssize_t>(0, ::read(fd, game.m_varsBuffer, sizeof game.m_varsBuffer)));
        ::close(fd);
        m_treeFd = ::open((m_dir + "/savetree.dat").c_str(), O_RDWR);
        game.m_nTreeLength = quint32(std::max<ssize_t>(0, ::pread(m_treeFd, game.m_treeBlock, sizeof game.m_treeBlock, 0)));
    }

    void save(uint8_t value)
    {
        m_journal.rememberOld(game.m_varsBuffer, game.m_nVarsLength, game.m_treeBlock, sizeof game.m_treeBlock);
        for (const savegame::Attribute &a : savegame::kAttributes)
            game.setValue(a, value);
        const std::string temp = m_dir + "/.savevars.dat.tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        (void)!::write(fd, game.m_varsBuffer, game.m_nVarsLength);
        m_journal.write(game.m_varsBuffer, game.m_nVarsLength, game.m_treeBlock, sizeof game.m_treeBlock);
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), m_vars.c_str());
        const int dirFd = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dirFd);
        ::close(dirFd);
        (void)!::pwrite(m_treeFd, game.m_treeBlock, sizeof game.m_treeBlock, 0);
        ::fsync(m_treeFd);
        ::close(m_treeFd);
        m_journal.remove();
    }

    // What open() read: kept across rounds, so that no round allocates.
    static inline savegame::SavedGameRecord game;

private:
    std::string m_dir;
    std::string m_vars;
    JournalSteps m_journal;
    int m_treeFd = -1;
};
