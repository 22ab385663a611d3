#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <sys/types.h>

#include <functional>
#include <optional>

// What a power cut may leave of the file work of an action, modelled as
// crash-consistency checkers of file systems model it: a write reaches the
// disk only once it is flushed, and whatever was not flushed may be lost.
//
// A recording runs the action while watching some folders (recursively), and
// before each call of the file layer notes what the trees hold and how much
// of that is durable:
//   - a regular file's bytes are durable as of its last fsync or fdatasync; a
//     file made and never flushed has no durable bytes (zero length), as
//     delayed allocation leaves it;
//   - a folder's entries are durable as of its last fsync;
//   - before the action everything is.
// The units a cut keeps or loses are each folder's entries and each file's
// bytes. A unit is dirty at a crash point when what it holds then differs
// from what is durable; a cut keeps or loses each dirty unit's changes on
// its own, so every combination is a state the disk may come back in.
// Keeping all of them is what a killed process leaves.
//
// The trees are read with the system's own calls beside the file layer,
// which would otherwise call back into the recording.
namespace powercut {

// One folder or regular file of the watched trees, by identity: an inode
// for as long as it lives (a number the system gives again later is another
// identity).
struct Node {
    bool folder = false;
    mode_t mode = 0;
    QByteArray bytes;               // a file's
    QMap<QByteArray, int> entries;  // a folder's: name -> identity

    bool operator==(const Node &) const = default;
    // The same bytes or entries, whatever the mode: what a flush keeps.
    bool sameContent(const Node &other) const { return bytes == other.bytes && entries == other.entries; }
};
using Nodes = QHash<int, Node>;

// A state a cut may come at: between two calls of the file layer, or after
// the action.
struct Point {
    QString call;       // the call it comes before, for messages
    Nodes now;          // every identity met so far, as last seen
    Nodes durable;      // what of each is on disk for sure; none: nothing
};

// A dirty unit at a point, and a path that names it there.
struct Unit {
    int id;
    QByteArray path;
};

class Recording
{
public:
    // More dirty units at one point than this is more combinations than a
    // test should run: the recording says so in `problem`.
    static constexpr int kMaxDirty = 10;

    QList<QByteArray> roots;  // the watched folders, as the system's bytes
    QList<int> rootIds;
    QList<Point> points;      // consecutive points alike are one
    QString problem;          // why the recording cannot be used; empty when it can

    // Runs `action` with the file layer watched as above; `roots` must exist.
    static Recording record(const QStringList &roots, const std::function<void()> &action);

    // The units dirty at point `p`, in a fixed order: bit n of a combination
    // below stands for the n-th.
    QList<Unit> dirty(qsizetype p) const;
    // What a cut at point `p` keeps when the dirty units whose bits are set
    // in `kept` keep their changes and the others lose them, for messages.
    QString describe(qsizetype p, quint32 kept) const;
    // Empties the watched folders and writes that state into them, at the
    // very paths recorded: folders and their entries, files' bytes and
    // modes, hard links. Empty, or why it could not. `written` (optional)
    // gets a digest of what was written: the same for the same trees, so
    // that a state many cuts leave need be looked at once.
    QString materialise(qsizetype p, quint32 kept, QByteArray *written = nullptr) const;

    // For taking a recording out of the process that made it.
    QByteArray encode() const;
    static Recording decode(const QByteArray &bytes);
};

// Runs `work` in a forked copy of this process and returns what it
// returned; nothing when it did not end by returning, `*why` then says how
// it ended. For work after which this process must be as before: the file
// layer remembers some things once per run (the folders it swept of a
// crashed save's temporary files), and what happens after a power cut
// happens in a program started afresh. `work` must not use QTest's checks,
// whose failures the child alone would see.
std::optional<QByteArray> inChild(const std::function<QByteArray()> &work, QString *why);

} // namespace powercut
