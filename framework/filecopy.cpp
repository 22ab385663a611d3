#include "filecopy.h"

#include "fileio.h"
#include "sysio.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr size_t kBufferSize = 1 << 20;
constexpr const char *kAccessAcl = "system.posix_acl_access";

FileResult endOfFile(const CopyEnds &in)
{
    return FileResult::failure(FileCause::EndOfFile, in.path);
}

// The file system or the kernel offers no copy_file_range between these two
// files; the bytes go through our buffer instead.
bool copyRangeUnavailable(int err)
{
    return err == EXDEV || err == EINVAL || err == ENOSYS || err == EOPNOTSUPP;
}

FileResult copyError(int err, const CopyEnds &in, const CopyEnds &out)
{
    const bool full = err == ENOSPC || err == EDQUOT || err == EFBIG;
    return FileResult::fromErrno(err, full ? out.path : in.path);
}

// Copies one extent that holds data.
FileResult copyData(const CopyEnds &in, off_t from, off_t to, const CopyEnds &out, off_t outAt, bool *useCopyRange,
                    std::vector<char> *buffer)
{
    off_t inPos = from, outPos = outAt;
    while (inPos < to) {
        if (*useCopyRange) {
            const ssize_t n = sysio::copyFileRange(in.fd, &inPos, out.fd, &outPos, size_t(to - inPos));
            if (n > 0)
                continue;
            if (n == 0)
                return endOfFile(in);
            if (!copyRangeUnavailable(errno))
                return copyError(errno, in, out);
            *useCopyRange = false;
            continue;
        }
        buffer->resize(kBufferSize);
        const size_t want = size_t(std::min<off_t>(off_t(buffer->size()), to - inPos));
        const ssize_t n = sysio::pread(in.fd, buffer->data(), want, inPos);
        if (n < 0)
            return FileResult::fromErrno(errno, in.path);
        if (n == 0)
            return endOfFile(in);
        if (const FileResult r = writeAll(out.fd, buffer->data(), n, outPos, out.path); !r)
            return r;
        inPos += n;
        outPos += n;
    }
    return FileResult::success();
}

// The system does not let this process set the attribute, or the file system
// cannot keep it.
bool attributeRefused(int err)
{
    return err == EPERM || err == EACCES || err == EOPNOTSUPP;
}

// An ACL's entries in their stored form: a 4-byte version, then 8 bytes each
// (16-bit tag, 16-bit permissions, 32-bit id), little-endian.
mode_t withoutAcl(mode_t mode, const QByteArray &acl)
{
    constexpr quint16 kGroupObj = 0x04, kMask = 0x10;
    int group = (mode >> 3) & 7, mask = 7;
    for (qsizetype at = 4; at + 8 <= acl.size(); at += 8) {
        const auto *e = reinterpret_cast<const uchar *>(acl.constData() + at);
        const quint16 tag = quint16(e[0] | e[1] << 8);
        const int perm = e[2] & 7;
        if (tag == kGroupObj)
            group = perm;
        else if (tag == kMask)
            mask = perm;
    }
    return (mode & ~mode_t(070)) | mode_t((group & mask & ((mode >> 3) & 7)) << 3);
}

// Reads a list or a value whose size may change between asking and reading.
template <typename Call>
ssize_t readGrowing(QByteArray *out, Call call)
{
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size <= 0)
            return size;
        out->resize(size);
        const ssize_t n = call(out->data(), size_t(out->size()));
        if (n >= 0) {
            out->resize(n);
            return n;
        }
        if (errno != ERANGE)
            return -1;
    }
}

} // namespace

FileResult copyRange(const CopyEnds &in, qint64 from, qint64 to, const CopyEnds &out, qint64 outAt)
{
    bool useCopyRange = true;
    bool holesKnown = true;
    std::vector<char> buffer;
    off_t pos = from;
    while (pos < to) {
        off_t data = pos, hole = to;
        if (holesKnown) {
            data = sysio::lseek(in.fd, pos, SEEK_DATA);
            if (data < 0 && errno == ENXIO) {
                data = to;  // holes up to the end (a source cut short is caught below)
            } else if (data < 0 && (errno == EINVAL || errno == EOPNOTSUPP)) {
                holesKnown = false;
                data = pos;
            } else if (data < 0) {
                return FileResult::fromErrno(errno, in.path);
            } else if (data < to) {
                hole = sysio::lseek(in.fd, data, SEEK_HOLE);
                if (hole < 0)
                    return FileResult::fromErrno(errno, in.path);
                hole = std::min<off_t>(hole, to);
            }
        }
        data = std::min<off_t>(data, to);
        if (data < hole) {
            const FileResult r = copyData(in, data, hole, out, off_t(outAt + (data - from)), &useCopyRange, &buffer);
            if (!r)
                return r;
        }
        pos = std::max(hole, data);
    }
    struct stat st;
    if (sysio::fstat(in.fd, &st) != 0)
        return FileResult::fromErrno(errno, in.path);
    if (st.st_size < to)
        return endOfFile(in);
    // The range may end in a hole, which nothing above has written.
    const off_t end = off_t(outAt + (to - from));
    if (sysio::ftruncate(out.fd, end) != 0)
        return FileResult::fromErrno(errno, out.path);
    if (sysio::lseek(out.fd, end, SEEK_SET) != end)
        return FileResult::fromErrno(errno, out.path);
    return FileResult::success();
}

FileResult copyAttributes(const CopyEnds &in, const CopyEnds &out, mode_t *mode)
{
    QByteArray names;
    if (readGrowing(&names, [&](char *p, size_t n) { return sysio::flistxattr(in.fd, p, n); }) < 0)
        return errno == EOPNOTSUPP ? FileResult::success() : FileResult::fromErrno(errno, in.path);

    bool aclCopied = false;
    for (qsizetype at = 0; at < names.size();) {
        const char *name = names.constData() + at;
        at += qsizetype(std::strlen(name)) + 1;
        QByteArray value;
        if (readGrowing(&value, [&](char *p, size_t n) { return sysio::fgetxattr(in.fd, name, p, n); }) < 0) {
            if (errno == ENODATA)
                continue;  // removed since the list was read
            return FileResult::fromErrno(errno, in.path);
        }
        const bool acl = std::strcmp(name, kAccessAcl) == 0;
        if (sysio::fsetxattr(out.fd, name, value.constData(), size_t(value.size())) == 0) {
            aclCopied = aclCopied || acl;
            continue;
        }
        if (!attributeRefused(errno))
            return FileResult::fromErrno(errno, out.path);
        if (acl)
            *mode = withoutAcl(*mode, value);
    }
    // A new file may have been given an ACL by its folder's default one,
    // which the old file did not have.
    if (!aclCopied && sysio::fremovexattr(out.fd, kAccessAcl) != 0 && errno != ENODATA && !attributeRefused(errno))
        return FileResult::fromErrno(errno, out.path);
    return FileResult::success();
}
