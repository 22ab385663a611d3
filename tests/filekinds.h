#pragma once

#include <QList>
#include <QString>

// Puts something that is not a regular file where a save-game file is
// expected: the kinds a careless open would block on or read without end.
namespace filekinds {

enum Kind {
    Fifo,
    Socket,
    CharacterDevice,   // a link to /dev/zero: reads never end
    Terminal,          // a link to /dev/tty: reads wait for a person
    BlockDevice,       // a link to a block device, or one made with mknod
    Directory,
};

QList<Kind> all();
const char *name(Kind kind);

// Makes `kind` at `path` (which must not exist). Returns an empty string on
// success, else why this machine cannot make it (the test then skips).
QString make(Kind kind, const QString &path);

// What an open of a saved game whose file `path` was made by make() is
// refused with: access denied, or, for a kind made as a symbolic link to the
// real thing in the saved game's tree file's place, the refusal of a link.
QString refusal(const QString &path, bool treeFile);

} // namespace filekinds
