# The pair of save-game files against other programs and odd files: opens
# that take both files or refuse, saves that write both or neither, two
# savers at once, and nothing that is not a regular file ever read.
kv_add_test(tst_savepair SOURCES tst_savepair.cpp filekinds.cpp filekinds.h LIBS kvsavegame)
target_compile_definitions(tst_savepair PRIVATE KV_SAVETOOL="$<TARGET_FILE:kvsavetool>")
add_dependencies(tst_savepair kvsavetool)
kv_add_test(tst_appfiles SOURCES tst_appfiles.cpp filekinds.cpp filekinds.h LIBS kvapp GUI)

# The real program on a virtual X server, driven by real X input: a value is
# typed, the saved game's folder is moved, Save goes through Save As to the
# moved file, and both files must hold the value.
add_test(NAME moved_folder_save
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/moved_folder_save.sh $<TARGET_FILE:karvath-edit> ${CMAKE_SOURCE_DIR}/examples/hero)
set_tests_properties(moved_folder_save PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
