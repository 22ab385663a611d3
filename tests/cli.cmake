# The command-line tool karvath-save (cli/), driven as a person or a script
# drives it, through runs of the real program.

# kv_add_cli_test(<name> <sources...> [LIBS <libs...>] [GUI])
# A test of karvath-save, given the paths of the program, of the same program
# and the save tool built without the sanitizers (kvplainprograms), of the
# example saved game and of its man page. LIBS and GUI are kv_add_test()'s,
# for a test that sets the tool beside the window.
function(kv_add_cli_test name)
    cmake_parse_arguments(C "GUI" "" "LIBS" ${ARGN})
    set(gui)
    if(C_GUI)
        set(gui GUI)
    endif()
    kv_add_test(${name} SOURCES ${C_UNPARSED_ARGUMENTS} cli/clitest.h LIBS kvcli ${C_LIBS} ${gui})
    target_compile_definitions(${name} PRIVATE
        KV_KARVATH_SAVE="$<TARGET_FILE:karvath-save>" KV_KARVATH_SAVE_PLAIN="${KV_PLAIN_KARVATH_SAVE}"
        KV_SAVETOOL="${KV_PLAIN_SAVETOOL}" KV_EXAMPLE_DIR="${CMAKE_SOURCE_DIR}/examples/hero"
        KV_MAN_PAGE="${CMAKE_SOURCE_DIR}/dist/karvath-save.1")
    add_dependencies(${name} karvath-save kvplainprograms)
endfunction()

# show, check, help and the exit statuses.
kv_add_cli_test(tst_karvathsave cli/tst_karvathsave.cpp)
# set: the form's rules for every value, then the window's own save.
kv_add_cli_test(tst_karvathsave_set cli/tst_karvathsave_set.cpp)
# backups and restore, and the backup set makes.
kv_add_cli_test(tst_karvathsave_backups cli/tst_karvathsave_backups.cpp)
# diff: two saved games, or one and its backup, and what differs.
kv_add_cli_test(tst_karvathsave_diff cli/tst_karvathsave_diff.cpp)
# An interrupted save recovered before any subcommand reads the files, and
# check reporting a journal still there.
kv_add_cli_test(tst_karvathsave_recovery cli/tst_karvathsave_recovery.cpp)

# The program links Qt Core alone, and its bash completion answers Tab as
# bash asks it.
add_test(NAME karvath_save_links_qt_core_only COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cli/needed.sh $<TARGET_FILE:karvath-save>)
add_test(NAME karvath_save_bash_completion
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/cli/completion.sh ${CMAKE_SOURCE_DIR}/dist/karvath-save.bash
            $<TARGET_FILE:karvath-save> ${CMAKE_SOURCE_DIR}/examples/hero)
set_tests_properties(karvath_save_bash_completion PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
# list: the saved games under a folder, for a person and as JSON.
kv_add_cli_test(tst_karvathsave_list cli/tst_karvathsave_list.cpp)
# Which saved game a path means: the variables file in any letter case, the
# tree file or the folder, asked of the tool and of the window alike.
kv_add_cli_test(tst_karvathsave_paths cli/tst_karvathsave_paths.cpp LIBS kvapp GUI)
# Symbolic links on the way to a saved game: another user's refused by name
# and owner, and nothing of what it leads to read, written or backed up; the
# user's own and root's followed. Runs the program as two other users (root
# and setpriv needed; skipped without them).
kv_add_cli_test(tst_karvathsave_links cli/tst_karvathsave_links.cpp)
# places, and list without a folder: the places of a fake home and of the
# window's chosen folders, the test's own media roots in place of the
# machine's.
kv_add_cli_test(tst_karvathsave_places cli/tst_karvathsave_places.cpp)
