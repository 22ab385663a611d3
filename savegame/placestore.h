#pragma once

#include "savedgameplaces.h"

#include <QList>
#include <QStringList>

// What the program keeps about the places that hold saved games
// (savedgameplaces.h): where it looks, and what it found last, kept in the
// user's cache folder so that a list of places shows at once while it is
// looked for again.
namespace savegame {

// The user's home (HOME), the usual mount points of removable media (or
// those KARVATH_MEDIA_ROOTS names, separated by colons; set and empty, none),
// and `chosen`, the folders the user named.
PlaceRoots defaultPlaceRoots(const QStringList &chosen = {});

// $XDG_CACHE_HOME/karvath-edit/places.json, or ~/.cache/... when
// XDG_CACHE_HOME is unset, empty or not an absolute path.
QString placeCachePath();
// The places found last, in the order found; none when there is no cache
// or it cannot be read (a damaged cache is only a slower start). Only places
// with saved games are kept.
QList<SavedGamePlace> readCachedPlaces();
// Keeps `places` (those with saved games) as the places found last. A
// failure is no failure: the cache is only a head start.
void writeCachedPlaces(const QList<SavedGamePlace> &places);

} // namespace savegame
