/*
 * Turns an errno value into a FileResult whose cause comes from the fixed list, and turns a cause
 * into the user's message through its string id. Many errno values share one cause, and any value
 * not listed becomes Generic.
 */
#include "fileresult.h"

#include "strings.h"

#include <cerrno>

FileResult FileResult::fromErrno(int err, const QString &path)
{
    return {causeFromErrno(err), err, path};
}

FileCause causeFromErrno(int err)
{
    switch (err) {
    case 0:
        return FileCause::None;
    case ENOENT:
        return FileCause::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileCause::BadPath;
    case EMFILE:
    case ENFILE:
        return FileCause::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileCause::AccessDenied;
    case EBADF:
        return FileCause::InvalidFile;
    case EIO:
        return FileCause::HardIO;
    case EAGAIN:
        return FileCause::SharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileCause::DiskFull;
    default:
        return FileCause::Generic;
    }
}

QString fileErrorText(FileCause cause, const QString &path)
{
    // Each cause's text sits at the base id plus the cause's number, so DiskFull (13) is read from
    // the base id plus 13.
    return framework::loadString(framework::IDS_FILE_ERROR_BASE + static_cast<unsigned>(cause)).arg(path);
}

QString fileErrorText(const FileResult &result)
{
    return result.text.isEmpty() ? fileErrorText(result.cause, result.path) : result.text;
}
