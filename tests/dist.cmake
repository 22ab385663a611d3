# The desktop entry and the AppStream metadata pass Debian's validators.
find_program(KV_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(KV_APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME desktop_entry_is_valid
    COMMAND ${KV_DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/dist/${KV_APP_ID}.desktop)
add_test(NAME metainfo_is_valid
    COMMAND ${KV_APPSTREAMCLI} validate --no-net ${CMAKE_SOURCE_DIR}/dist/${KV_APP_ID}.metainfo.xml)
