# The command route, the main window and its bars.
kv_add_test(tst_commandroute SOURCES tst_commandroute.cpp LIBS kvframework_gui kvres Qt6::Widgets GUI)
kv_add_test(tst_karvathframe SOURCES tst_karvathframe.cpp LIBS kvframe GUI)
