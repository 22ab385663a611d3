# The command-line tool karvath-save, driven as a person or a script drives it.
kv_add_test(tst_karvathsave SOURCES cli/tst_karvathsave.cpp cli/clitest.h LIBS kvcli)
target_compile_definitions(tst_karvathsave PRIVATE
    KV_KARVATH_SAVE="$<TARGET_FILE:karvath-save>" KV_EXAMPLE_DIR="${CMAKE_SOURCE_DIR}/examples/hero")
add_dependencies(tst_karvathsave karvath-save)

# The same program built without the sanitizers, for runs under strace with a
# failing system call injected.
kv_add_plain_executable(kvkarvathsave_plain FROM karvath-save)

kv_add_test(tst_karvathsaveset SOURCES cli/tst_karvathsaveset.cpp cli/clitest.h LIBS kvcli)
target_compile_definitions(tst_karvathsaveset PRIVATE
    KV_KARVATH_SAVE="$<TARGET_FILE:karvath-save>" KV_KARVATH_SAVE_PLAIN="$<TARGET_FILE:kvkarvathsave_plain>"
    KV_SAVETOOL="$<TARGET_FILE:kvsavetool>")
add_dependencies(tst_karvathsaveset karvath-save kvkarvathsave_plain kvsavetool)

add_test(NAME karvath_save_links_qt_core_only COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cli/needed.sh $<TARGET_FILE:karvath-save>)
add_test(NAME karvath_save_bash_completion
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cli/completion.sh ${CMAKE_SOURCE_DIR}/dist/karvath-save.bash
            $<TARGET_FILE:karvath-save> ${CMAKE_SOURCE_DIR}/examples/hero)
set_tests_properties(karvath_save_bash_completion PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

kv_add_test(tst_karvathsavebackups SOURCES cli/tst_karvathsavebackups.cpp cli/clitest.h LIBS kvcli)
target_compile_definitions(tst_karvathsavebackups PRIVATE KV_KARVATH_SAVE="$<TARGET_FILE:karvath-save>")
add_dependencies(tst_karvathsavebackups karvath-save)
