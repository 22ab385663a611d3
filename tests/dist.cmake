# What the package ships, checked as the package will be: the icons, the
# desktop entry and the AppStream metadata, the version, then the Debian
# package itself.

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

# The Debian package as `make package` builds it: from a release build of its
# own (this tree is built for testing), made here as an external project.
include(ExternalProject)
ExternalProject_Add(kvrelease
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/release
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DKARVATH_TESTS=OFF
               -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
               -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
               -DQt6_DIR=${Qt6_DIR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
add_test(NAME debian_package
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/packaging.sh ${CMAKE_BINARY_DIR}/release ${KV_APP_ID} ${PROJECT_VERSION}
            ${CMAKE_CURRENT_BINARY_DIR}/package)
set_tests_properties(debian_package PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE FIXTURES_SETUP debian_package_built)
# ... and passes Debian's package checker.
add_test(NAME debian_package_lintian COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/lintian.sh ${CMAKE_CURRENT_BINARY_DIR}/package)
set_tests_properties(debian_package_lintian PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77
                     FIXTURES_REQUIRED debian_package_built)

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
