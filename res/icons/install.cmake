# Installs the application icon into the desktop's hicolor theme: a PNG for
# every size and the scalable SVG, named after the application id.
# Included by dist/CMakeLists.txt.
include(GNUInstallDirs)
install(DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
    FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
