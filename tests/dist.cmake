# The desktop entry and the AppStream metadata pass Debian's validators.
find_program(KV_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(KV_APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME desktop_entry_is_valid
    COMMAND ${KV_DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/dist/${KV_APP_ID}.desktop)
add_test(NAME metainfo_is_valid
    COMMAND ${KV_APPSTREAMCLI} validate --no-net ${CMAKE_SOURCE_DIR}/dist/${KV_APP_ID}.metainfo.xml)

# --version and --help need no display: the command line is read first.
add_test(NAME version_without_display
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            $<TARGET_FILE:karvath-edit> --version)
set_tests_properties(version_without_display PROPERTIES PASS_REGULAR_EXPRESSION "^Karvath Editor 1\\.0\n$")
add_test(NAME help_without_display
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            $<TARGET_FILE:karvath-edit> -h)
set_tests_properties(help_without_display PROPERTIES PASS_REGULAR_EXPRESSION "^Usage: karvath-edit \\[FILE\\]")

# The Debian package: what `make package` builds, from this build tree.
add_test(NAME debian_package
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/packaging.sh ${CMAKE_BINARY_DIR} ${KV_APP_ID}
            ${CMAKE_CURRENT_BINARY_DIR}/package)
set_tests_properties(debian_package PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE FIXTURES_SETUP debian_package_built)
# ... and passes Debian's package checker.
add_test(NAME debian_package_lintian COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/lintian.sh ${CMAKE_CURRENT_BINARY_DIR}/package)
set_tests_properties(debian_package_lintian PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77
                     FIXTURES_REQUIRED debian_package_built)
