#include "failuretexts.h"

#include "framework/sharedfile.h"

#include <QCoreApplication>

namespace savegame {

QString refusedLinkText(const QString &path)
{
    return QCoreApplication::translate("CKarvathEditDoc",
                                       "%1 is a symbolic link. The files of a saved game are never used through a link, "
                                       "because a link can lead to a file outside the saved game.\n"
                                       "Replace the link with the file itself.")
        .arg(path);
}

QString fileFailureText(const FileResult &error, const QString &fallbackPath)
{
    if (!error.text.isEmpty())
        return error.text;
    const QString path = error.path.isEmpty() ? fallbackPath : error.path;
    return isRefusedLink(error) ? refusedLinkText(path) : fileErrorText(error.cause, path);
}

} // namespace savegame
