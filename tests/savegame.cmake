# The byte model of a saved game.
kv_add_test(tst_savegamerecord SOURCES tst_savegamerecord.cpp LIBS kvsavegame)

# The save-game document: no display needed.
kv_add_test(tst_savegamedoc SOURCES tst_savegamedoc.cpp LIBS kvsavegame)

# A save driven from the command line, so that a whole save can be run under
# strace with a failing system call injected; built without the sanitizers.
kv_add_plain_executable(kvsavetool SOURCES savetool.cpp LIBS kvtestsupport)

kv_add_test(tst_savefaults SOURCES tst_savefaults.cpp LIBS kvsavegame)
target_compile_definitions(tst_savefaults PRIVATE KV_SAVETOOL="$<TARGET_FILE:kvsavetool>")
add_dependencies(tst_savefaults kvsavetool)
