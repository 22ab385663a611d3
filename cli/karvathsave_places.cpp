// The places command of karvath-save: the folders of this machine that hold
// saved games, found without being told, as the window's Saved Games dialog
// finds them, and the folders chosen there.
#include "karvathsave.h"

#include "app/settings.h"
#include "commandlinehost.h"
#include "console.h"

#include "res/resource.h"
#include "res/strings.h"
#include "savegame/placestore.h"
#include "savegame/savedgameplaces.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using savegame::SavedGamePlace;

namespace {

// The word for a kind of place in JSON: kept as it is across versions, for
// scripts.
QString kindWord(SavedGamePlace::Kind kind)
{
    switch (kind) {
    case SavedGamePlace::Home:
        return QStringLiteral("home");
    case SavedGamePlace::WinePrefix:
        return QStringLiteral("wine");
    case SavedGamePlace::Steam:
        return QStringLiteral("steam");
    case SavedGamePlace::SteamGame:
        return QStringLiteral("steamgame");
    case SavedGamePlace::SteamProton:
        return QStringLiteral("proton");
    case SavedGamePlace::Lutris:
        return QStringLiteral("lutris");
    case SavedGamePlace::Bottles:
        return QStringLiteral("bottles");
    case SavedGamePlace::Heroic:
        return QStringLiteral("heroic");
    case SavedGamePlace::Chosen:
        return QStringLiteral("chosen");
    }
    return QString();
}

} // namespace

QList<SavedGamePlace> KarvathSave::findPlaces()
{
    // The window's settings, named by the program's title as the window names them.
    const savegame::PlaceRoots roots =
        savegame::defaultPlaceRoots(Settings(res::loadString(res::AFX_IDS_APP_TITLE)).chosenPlaces());

    QList<SavedGamePlace> found;
    savegame::findSavedGamePlaces(roots, [&found](const SavedGamePlace &place) { found.append(place); });
    for (const SavedGamePlace &place : std::as_const(found))
        m_host->addNames(place.folder);
    return found;
}

int KarvathSave::places(const QStringList &args)
{
    const Command &self = *findCommand(QStringLiteral("places"));
    QStringList options, operands;
    int status = Success;
    if (!splitOptions(self, args, {QStringLiteral("--json")}, &options, &operands, &status))
        return status;
    if (!operands.isEmpty())
        return usageError(&self, tr("places: no argument is taken; '%1' was given").arg(operands.first()));

    const QList<SavedGamePlace> found = findPlaces();
    if (options.contains(QLatin1String("--json"))) {
        QJsonArray all;
        for (const SavedGamePlace &place : found) {
            QJsonObject object{
                {QStringLiteral("description"), place.description},
                {QStringLiteral("kind"), kindWord(place.kind)},
                {QStringLiteral("folder"), place.folder},
                {QStringLiteral("savedGames"), place.savedGames},
            };
            if (!place.note.isEmpty())
                object.insert(QStringLiteral("note"), place.note);
            all.append(object);
        }
        m_console.out(QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Indented)));
        return Success;
    }

    if (found.isEmpty()) {
        // Said on standard error, so that a script reads an empty list.
        m_host->report(tr("No place that holds saved games was found."));
        return Success;
    }
    // As list prints its rows: a head, columns two blanks apart, the note
    // last; every text from a folder's name escaped.
    const QString placeHead = tr("Place"), gamesHead = tr("Games"), folderHead = tr("Folder"), noteHead = tr("Note");
    qsizetype placeWidth = placeHead.size(), gamesWidth = gamesHead.size(), folderWidth = folderHead.size();
    for (const SavedGamePlace &place : found) {
        placeWidth = std::max(placeWidth, cli::printable(place.description).size());
        gamesWidth = std::max(gamesWidth, QString::number(place.savedGames).size());
        folderWidth = std::max(folderWidth, cli::printable(place.folder).size());
    }
    const auto line = [&](const QString &what, const QString &games, const QString &folder, const QString &note) {
        QString text = cli::padded(what, placeWidth) + QStringLiteral("  ") + cli::rightAligned(games, gamesWidth)
                       + QStringLiteral("  ") + cli::padded(folder, folderWidth) + QStringLiteral("  ") + note;
        // No blanks at the end of a line without a note.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text + QLatin1Char('\n');
    };
    QString text = line(placeHead, gamesHead, folderHead, noteHead);
    for (const SavedGamePlace &place : found)
        text += line(cli::printable(place.description), QString::number(place.savedGames), cli::printable(place.folder),
                     cli::printable(place.note));
    m_console.out(text);
    return Success;
}
