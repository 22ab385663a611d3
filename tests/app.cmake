# The program as a whole: command line, recent files, settings, the Open
# dialog, the About box, the application object, and a real run.
kv_add_test(tst_commandlineinfo SOURCES tst_commandlineinfo.cpp LIBS kvapp)
kv_add_test(tst_recentfilelist SOURCES tst_recentfilelist.cpp LIBS kvapp GUI)
kv_add_test(tst_saveopen SOURCES tst_saveopen.cpp LIBS kvframe GUI)
kv_add_test(tst_aboutdlg SOURCES tst_aboutdlg.cpp LIBS kvframe GUI)
kv_add_test(tst_karvatheditapp SOURCES tst_karvatheditapp.cpp LIBS kvapp GUI)

# The real program on a virtual X server, started on a copy of the example
# saved game: its main window must come up titled with the file's name.
add_test(NAME app_smoke
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/app_smoke.sh $<TARGET_FILE:karvath-edit> ${CMAKE_SOURCE_DIR}/examples/hero)
set_tests_properties(app_smoke PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
