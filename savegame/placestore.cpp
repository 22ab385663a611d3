/*
 * Keeps a small JSON cache of the places found to hold saved games, and builds the roots a search
 * for places starts from. writeCachedPlaces drops places without saved games and writes through
 * QSaveFile, so an interrupted write leaves the earlier cache whole. readCachedPlaces reads the
 * array back in its order and skips any entry that is incomplete or out of range. A place's note
 * is not kept, so places read back carry none.
 */
#include "placestore.h"

#include "framework/paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace savegame {
namespace {

// Far more than any list of places: a larger file is not one of ours.
constexpr qint64 kMaxCacheBytes = 256 * 1024;

} // namespace

PlaceRoots defaultPlaceRoots(const QStringList &chosen)
{
    PlaceRoots roots;
    // The home stands as QDir gives it; the search resolves it to a real path later.
    roots.home = QDir::homePath();
    // Set, even empty, it stands for every media root: tests keep the
    // machine's own mounts out with it, and a user whose media are mounted
    // elsewhere may name them.
    if (qEnvironmentVariableIsSet("KARVATH_MEDIA_ROOTS"))
        roots.media = qEnvironmentVariable("KARVATH_MEDIA_ROOTS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    roots.chosen = chosen;
    return roots;
}

QString placeCachePath()
{
    return QFile::decodeName(paths::userFolder("XDG_CACHE_HOME", ".cache") + "/karvath-edit/places.json");
}

QList<SavedGamePlace> readCachedPlaces()
{
    QList<SavedGamePlace> places;
    QFile file(placeCachePath());
    // A file over the limit is not read at all, and an unopenable one gives the same empty list as
    // no cache.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCacheBytes)
        return places;
    // Text that is not a JSON array gives an empty array here, so a damaged cache yields no
    // places.
    const QJsonDocument json = QJsonDocument::fromJson(file.read(kMaxCacheBytes));
    for (const QJsonValue &value : json.array()) {
        const QJsonObject o = value.toObject();
        SavedGamePlace place;
        // A missing kind reads as -1, which the range test below rejects.
        place.kind = SavedGamePlace::Kind(o.value(QLatin1String("kind")).toInt(-1));
        place.folder = o.value(QLatin1String("folder")).toString();
        place.description = o.value(QLatin1String("description")).toString();
        // A missing count reads as 0 and is rejected below, in step with the writer, which keeps
        // only places with saved games.
        place.savedGames = o.value(QLatin1String("savedGames")).toInt();
        if (place.kind < SavedGamePlace::Home || place.kind > SavedGamePlace::Chosen || place.folder.isEmpty()
            || place.description.isEmpty() || place.savedGames <= 0)
            continue;
        places << place;
    }
    return places;
}

void writeCachedPlaces(const QList<SavedGamePlace> &places)
{
    QJsonArray array;
    for (const SavedGamePlace &place : places) {
        if (place.savedGames <= 0)
            continue;
        array.append(QJsonObject{{QStringLiteral("kind"), int(place.kind)},
                                 {QStringLiteral("folder"), place.folder},
                                 {QStringLiteral("description"), place.description},
                                 {QStringLiteral("savedGames"), place.savedGames}});
    }
    const QString path = placeCachePath();
    // Without the cache folder nothing is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(array).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

} // namespace savegame
