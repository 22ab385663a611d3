# The save-game layer (savegame/), with no display.

# kv_add_savegame_test(<name> <sources...>)
# A test of the save-game layer that may run the save tool (kvsavetool,
# built without the sanitizers).
function(kv_add_savegame_test name)
    kv_add_test(${name} SOURCES ${ARGN} LIBS kvsavegame)
    target_compile_definitions(${name} PRIVATE KV_SAVETOOL="${KV_PLAIN_SAVETOOL}")
    add_dependencies(${name} kvplainprograms)
endfunction()

# The byte model of a saved game, SavedGameRecord: where the copies lie,
# reads and writes within the loaded bytes only, the name's decoding.
kv_add_test(tst_savedgamerecord SOURCES tst_savedgamerecord.cpp LIBS kvsavegame)

# The names given beside a saved game and in the backup store, and telling
# them from any other name.
kv_add_test(tst_filenames SOURCES tst_filenames.cpp LIBS kvsavegame)

# The document, CKarvathEditDoc: opening and saving a saved game, Save As,
# the messages the user reads.
kv_add_savegame_test(tst_karvatheditdoc tst_karvatheditdoc.cpp)
# ... its two files kept a pair against other programs and odd files: opens
# that take both files or refuse, saves that write both or neither, two
# savers at once, and nothing that is not a regular file ever read.
kv_add_savegame_test(tst_karvatheditdoc_pair tst_karvatheditdoc_pair.cpp filekinds.cpp filekinds.h)
# ... a save failing at each of its calls, in this process and under strace.
kv_add_savegame_test(tst_karvatheditdoc_faults tst_karvatheditdoc_faults.cpp)
# ... a folder on the way swapped by another user for a link, before the
# open or at any call of an open, a save or a restore.
kv_add_savegame_test(tst_karvatheditdoc_swap tst_karvatheditdoc_swap.cpp)
# ... its replacement of the variables file: bytes carried from disk, the old
# file kept for putting back, hard links, extended attributes, a setgid
# folder, a full disk.
kv_add_savegame_test(tst_karvatheditdoc_replace tst_karvatheditdoc_replace.cpp)

# The save journal: a save of both files that a crash cannot leave half
# done. Recovery of hand-made journals, the files as a save or a restore
# leaves them at each of its calls, and the save tool killed by strace at
# each of its system calls.
kv_add_savegame_test(tst_savejournal tst_savejournal.cpp)
# ... and a power cut at every step of a save, a save with a backup and a
# restore, losing any of what was not flushed: the next open finds the pair
# whole, or shows a half-saved pair as it is when its note was lost too.
kv_add_test(tst_powercut SOURCES tst_powercut.cpp LIBS kvsavegame)

# The backup store, and the document's backup before a save and its restore.
kv_add_savegame_test(tst_backupstore tst_backupstore.cpp)

# The scan behind the list of saved games: what it finds three levels down,
# each row's note, the links it follows and not, a folder it may not read, a
# FIFO in a saved game's place, and the bytes it reads.
kv_add_test(tst_savedgamescan SOURCES tst_savedgamescan.cpp filekinds.cpp filekinds.h LIBS kvsavegame)

# The link between the bytes and the two files on its own: a load, a save of
# both or neither, a change found at the last moment, a reading of the files.
kv_add_test(tst_savesynchronizer SOURCES tst_savesynchronizer.cpp LIBS kvsavegame)
# The watch beside it: each change counted once, its own writes not, and a
# settling held back while the files are busy.
kv_add_test(tst_savedgamewatch SOURCES tst_savedgamewatch.cpp LIBS kvsavegame)

# The document watching its saved game on disk: which changes count, a change
# loaded or left to the user, files gone or held, and polling.
kv_add_savegame_test(tst_karvatheditdoc_watch tst_karvatheditdoc_watch.cpp)

# Which saved game a path stands for: its variables file, its tree file, its
# folder, or none; a variables file found beside one is never followed
# through a link.
kv_add_test(tst_savedgamepath SOURCES tst_savedgamepath.cpp LIBS kvsavegame)

# The places that hold saved games, found without being told: Steam and its
# Proton prefixes on every library, removable media, Wine, Lutris, Bottles,
# Heroic; and the links, loops, odd files and missing libraries on the way.
kv_add_test(tst_savedgameplaces SOURCES tst_savedgameplaces.cpp filekinds.cpp filekinds.h LIBS kvsavegame)
