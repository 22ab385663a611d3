# The main window and its bars.
kv_add_test(tst_karvathframe SOURCES tst_karvathframe.cpp LIBS kvframe GUI)
