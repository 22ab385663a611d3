#include "failuretexts.h"

#include "filenames.h"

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

QString loneTreeFileText(const QString &path)
{
    return QCoreApplication::translate("CKarvathEditDoc",
                                       "%1 is the tree file of a saved game, and no variables file (%2) lies beside it, "
                                       "so there is no saved game to open.\n"
                                       "A saved game is opened by its variables file.")
        .arg(path, QLatin1String(kVarsFileName));
}

QString fileFailureText(const FileResult &error, const QString &fallbackPath)
{
    if (!error.text.isEmpty())
        return error.text;
    const QString path = error.path.isEmpty() ? fallbackPath : error.path;
    return isRefusedLink(error) ? refusedLinkText(path) : fileErrorText(error.cause, path);
}

} // namespace savegame
