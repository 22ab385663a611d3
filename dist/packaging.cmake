# The Debian package, built and checked by `make package` (checked_package
# below).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvath-edit)
set(CPACK_PACKAGE_VENDOR "The Karvath Editor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the attributes of a Karvath saved game")
set(CPACK_PACKAGE_DESCRIPTION "Opens a saved game of the role-playing game Karvath, shows the character's\nname and eight attributes, and saves changed attributes safely. The\ncommand-line tool karvath-save shows, checks and changes a saved game\nwithout the window.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Karvath Editor developers <maintainers@karvathedit.invalid>")
# Filed among the games, where the desktop entry puts the program (Game).
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the programs link come from dpkg-shlibdeps; Qt's platform
# plugins, which the window cannot start without and libqt6gui6 only
# recommends, are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Qt's Wayland platform plugin, so that on a Wayland desktop the window runs
# natively rather than through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package made with CPack and checked as Debian would check it: what it
# holds, depends on and recommends, its section and its version
# (tests/packaging.sh), then Debian's own checker finding nothing
# (tests/lintian.sh). Kept in this build folder.
add_custom_target(checked_package
    COMMAND sh ${CMAKE_SOURCE_DIR}/tests/packaging.sh ${CMAKE_BINARY_DIR} ${KV_APP_ID} ${PROJECT_VERSION} ${CMAKE_BINARY_DIR}
    COMMAND sh ${CMAKE_SOURCE_DIR}/tests/lintian.sh ${CMAKE_BINARY_DIR}
    DEPENDS karvath-edit karvath-save kvcompressed
    VERBATIM USES_TERMINAL)
