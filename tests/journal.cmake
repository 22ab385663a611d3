# The save journal: a save of both files that a crash cannot leave half
# done. Recovery of hand-made journals, the files as a save or a restore
# leaves them at each of its calls, and the save tool killed by strace at
# each of its system calls (the tool is built without the sanitizers, whose
# runtime makes system calls of its own).
kv_add_test(tst_savejournal SOURCES tst_savejournal.cpp LIBS kvsavegame)
target_compile_definitions(tst_savejournal PRIVATE KV_SAVETOOL="$<TARGET_FILE:kvsavetool>")
add_dependencies(tst_savejournal kvsavetool)

# The command-line tool recovers before any subcommand reads the files, and
# `check` reports a journal still there.
kv_add_test(tst_karvathsaverecovery SOURCES cli/tst_karvathsaverecovery.cpp cli/clitest.h LIBS kvcli)
target_compile_definitions(tst_karvathsaverecovery PRIVATE
    KV_KARVATH_SAVE="$<TARGET_FILE:karvath-save>" KV_SAVETOOL="$<TARGET_FILE:kvsavetool>")
add_dependencies(tst_karvathsaverecovery karvath-save kvsavetool)

# The real program on a virtual X server, driven by real X input: a save
# killed half-way, then the message of its recovery closed with Return.
add_test(NAME interrupted_save
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/interrupted_save.sh $<TARGET_FILE:karvath-edit> ${CMAKE_SOURCE_DIR}/examples/hero)
set_tests_properties(interrupted_save PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300 SKIP_RETURN_CODE 77)
