# What the package ships, checked as the package will be: the icons, the
# desktop entry and the AppStream metadata, the version. The package itself
# is made and checked by `make package` (dist/packaging.cmake), which CI
# runs after the tests.

# The icons in the repository are exactly what their generator draws.
add_test(NAME bundled_icons_match_their_drawing
    COMMAND sh -c "out=$(mktemp -d) && trap 'rm -rf \"$out\"' EXIT && \"$1\" \"$out\" && diff -r -x index.theme -x '*.cpp' -x '*.cmake' \"$out\" \"$2\""
            sh $<TARGET_FILE:kvicongen> ${CMAKE_SOURCE_DIR}/res/icons)
set_tests_properties(bundled_icons_match_their_drawing PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0" TIMEOUT 60)

# The desktop entry and the AppStream metadata pass Debian's validators.
find_program(KV_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(KV_APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME desktop_entry_is_valid
    COMMAND ${KV_DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/dist/${KV_APP_ID}.desktop)
# appstreamcli passes metadata whose only findings are infos or pedantic
# notes; here any finding fails, each a line that starts with its level.
add_test(NAME metainfo_is_valid
    COMMAND ${KV_APPSTREAMCLI} validate --no-net --pedantic ${CMAKE_SOURCE_DIR}/dist/${KV_APP_ID}.metainfo.xml)
set_tests_properties(metainfo_is_valid PROPERTIES FAIL_REGULAR_EXPRESSION "^[EWIP]: ;\n[EWIP]: ")

# One version throughout, the one set in CMake.
add_test(NAME versions_agree
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/versions.sh ${PROJECT_VERSION} ${CMAKE_SOURCE_DIR}
            $<TARGET_FILE:karvath-edit> $<TARGET_FILE:karvath-save>)
set_tests_properties(versions_agree PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# What the README and karvath-edit(1) tell a user, against the program: the
# settings file is where both say, and the manual page names no test hook.
add_test(NAME documents_match_the_program
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/documents.sh $<TARGET_FILE:karvath-edit> ${CMAKE_SOURCE_DIR}
            ${CMAKE_SOURCE_DIR}/examples/hero)
set_tests_properties(documents_match_the_program PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 120)

# The window natively on a Wayland desktop, as the package's recommending
# qt6-wayland promises: the real program under a headless weston, with no X
# display, shows the saved game.
add_test(NAME window_on_wayland
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/wayland.sh $<TARGET_FILE:karvath-edit> $<TARGET_FILE:karvath-save>
            ${CMAKE_SOURCE_DIR}/examples/hero)
set_tests_properties(window_on_wayland PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
