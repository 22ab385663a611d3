# Backups of saved games: the store, and the document's backup before a save
# and its restore. No display needed.
kv_add_test(tst_backups SOURCES tst_backups.cpp LIBS kvsavegame)

# The same in the real program on a virtual X server, driven by key presses,
# and the command-line tool on the window's backups.
add_test(NAME backup_prompt
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/backup_prompt.sh $<TARGET_FILE:karvath-edit> ${CMAKE_SOURCE_DIR}/examples/hero
            $<TARGET_FILE:karvath-save>)
set_tests_properties(backup_prompt PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
