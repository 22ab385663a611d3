# What the package ships, checked as the package will be: the icons, the
# desktop entry and the AppStream metadata, then the Debian package itself.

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
add_test(NAME metainfo_is_valid
    COMMAND ${KV_APPSTREAMCLI} validate --no-net ${CMAKE_SOURCE_DIR}/dist/${KV_APP_ID}.metainfo.xml)

# The Debian package: what `make package` builds, from this build tree.
add_test(NAME debian_package
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/packaging.sh ${CMAKE_BINARY_DIR} ${KV_APP_ID}
            ${CMAKE_CURRENT_BINARY_DIR}/package)
set_tests_properties(debian_package PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE FIXTURES_SETUP debian_package_built)
# ... and passes Debian's package checker.
add_test(NAME debian_package_lintian COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/lintian.sh ${CMAKE_CURRENT_BINARY_DIR}/package)
set_tests_properties(debian_package_lintian PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77
                     FIXTURES_REQUIRED debian_package_built)
