# The pair of save-game files against other programs and odd files: opens
# that take both files or refuse, saves that write both or neither, two
# savers at once, and nothing that is not a regular file ever read.
kv_add_test(tst_savepair SOURCES tst_savepair.cpp filekinds.cpp filekinds.h LIBS kvsavegame)
target_compile_definitions(tst_savepair PRIVATE KV_SAVETOOL="$<TARGET_FILE:kvsavetool>")
add_dependencies(tst_savepair kvsavetool)
kv_add_test(tst_appfiles SOURCES tst_appfiles.cpp filekinds.cpp filekinds.h LIBS kvapp GUI)
