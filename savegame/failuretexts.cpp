/*
 * Builds the messages shown when a saved game's file is refused or fails. Each is translated in
 * the "CKarvathEditDoc" context and has the path filled in. notLoadedAgainText says why a file was
 * not loaded, judged by its stat mode and owner. fileFailureText uses a FileResult's own text
 * first, then the refused-link message, then the general message for its cause.
 */
#include "failuretexts.h"

#include "filenames.h"

#include "framework/sharedfile.h"

#include <QCoreApplication>

#include <sys/stat.h>

namespace savegame {

QString refusedLinkText(const QString &path)
{
    return QCoreApplication::translate("CKarvathEditDoc",
                                       "%1 is a symbolic link. The files of a saved game are never used through a link, "
                                       "because a link can lead to a file outside the saved game.\n"
                                       "Replace the link with the file itself.")
        .arg(path);
}

QString loneTreeFileText(const QString &path)
{
    return QCoreApplication::translate("CKarvathEditDoc",
                                       "%1 is the tree file of a saved game, and no variables file (%2) lies beside it, "
                                       "so there is no saved game to open.\n"
                                       "A saved game is opened by its variables file.")
        .arg(path, QLatin1String(kVarsFileName));
}

QString notLoadedAgainText(const QString &path, unsigned mode, bool otherOwner)
{
    // The English text is translated before the path is put in, so a translation keeps its own %1.
    const auto text = [&](const char *what) { return QCoreApplication::translate("CKarvathEditDoc", what).arg(path); };
    if (S_ISLNK(mode))
        return text("%1 is now a symbolic link, so it was not loaded: the files of a saved game are never used "
                    "through a link.");
    if (S_ISFIFO(mode))
        return text("%1 is now a pipe (FIFO), not a file, so it was not loaded.");
    if (S_ISDIR(mode))
        return text("%1 is now a folder, not a file, so it was not loaded.");
    if (S_ISSOCK(mode))
        return text("%1 is now a socket, not a file, so it was not loaded.");
    // Links, pipes, folders and sockets are tested first, so any other type that is not a regular
    // file is called a device here.
    if (!S_ISREG(mode))
        return text("%1 is now a device, not a file, so it was not loaded.");
    if (otherOwner)
        return text("%1 now belongs to another user, so it is not the file that was opened and was not loaded.");
    // A regular file that still has the same owner gets the general access-denied message.
    return fileErrorText(FileCause::AccessDenied, path);
}

QString fileFailureText(const FileResult &error, const QString &fallbackPath)
{
    if (!error.text.isEmpty())
        return error.text;
    // When the result names no file, the caller's path is used.
    const QString path = error.path.isEmpty() ? fallbackPath : error.path;
    return isRefusedLink(error) ? refusedLinkText(path) : fileErrorText(error.cause, path);
}

} // namespace savegame
