#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Finds, without being told, the folders on this machine that hold saved
// games: the game run natively from the home's game folders, under Wine,
// under Steam's Proton (every Steam library, those on removable media too),
// and through Lutris, Bottles and Heroic.
//
// Which folders count as a saved game is the scan's rule (SavedGameScan):
// each folder looked into is scanned to its depth, and every folder that
// directly holds saved games found that way is a place. A saved game found
// twice (by two ways to it) is counted once, at the first place.
//
// Everything looked into may have been made by another program, so:
// - Inside the home, a Windows prefix and a Steam library, folders are
//   opened one by one without following a link (a prefix links its drives
//   to "/" and its Documents to the home folder); only where a folder is
//   known by a path (a Steam folder, a library, a Lutris prefix, a media
//   mount) is that path walked as the user's own, links and all, and a
//   folder reached twice is looked into once.
// - Only a prefix's drive_c program and document folders are looked into,
//   never its windows folder, and only to the scan's depth.
// - Configuration files are opened without following a link and without
//   waiting, only when they are regular files, and read to at most
//   kMaxConfigBytes.
// - A network or user-space (FUSE) file system met on the way is not
//   looked into; only a chosen folder is, whatever it lies on.
// - Nothing is ever written.
namespace savegame {

// The most a configuration file read here (a Steam list of libraries, a
// Lutris game) may hold; a longer one is not read.
constexpr qint64 kMaxConfigBytes = 64 * 1024;

struct SavedGamePlace {
    enum Kind {
        Home,         // one of the home's usual game folders
        WinePrefix,   // ~/.wine or ~/.local/share/wineprefixes/*
        Steam,        // a Steam installation or library itself (only with a note)
        SteamGame,    // a game's own folder in a Steam library
        SteamProton,  // a Proton prefix in a Steam library
        Lutris,
        Bottles,
        Heroic,
        Chosen,       // a folder the user named
    };

    Kind kind = Home;
    // The folder that holds the saved-game folders; for a place given only
    // for its note, the folder that could not be read fully.
    QString folder;
    // What the place is, in words the user knows.
    QString description;
    int savedGames = 0;
    // Why the place, or what lies in it, could not be read fully; empty when
    // it was.
    QString note;
};

struct PlaceRoots {
    // The home folder to look in; empty: none.
    QString home;
    // Where removable media are mounted (a user's folder under each, or the
    // mounts themselves).
    QStringList media = {QStringLiteral("/media"), QStringLiteral("/run/media")};
    // Folders the user named, looked into whatever file system they lie on.
    QStringList chosen;
};

using PlaceHandler = std::function<void(const SavedGamePlace &)>;

// Hands each place to `onPlace` as it is found, on the calling thread: those
// with at least one saved game, and those with a note. Returns when all were
// looked at, or when `cancel` (may be null) is found set, which is checked
// at every folder.
void findSavedGamePlaces(const PlaceRoots &roots, const PlaceHandler &onPlace,
                         const std::atomic_bool *cancel = nullptr);

} // namespace savegame
