# The platform layer on its own: the file layer, paths, the text rules of the form
# exchange, dialog units and control tables, the form exchange and the command
# route. They build from framework/ alone, with forms and commands of their own.
kv_add_test(tst_filelayer SOURCES tst_filelayer.cpp LIBS kvframework)
kv_add_test(tst_paths SOURCES tst_paths.cpp LIBS kvframework)
kv_add_test(tst_dataexchange SOURCES tst_dataexchange.cpp LIBS kvframework)
kv_add_test(tst_dialogunits SOURCES tst_dialogunits.cpp LIBS kvframework_gui GUI)
kv_add_test(tst_formexchange SOURCES tst_formexchange.cpp LIBS kvframework_gui GUI)
kv_add_test(tst_commandroute SOURCES tst_commandroute.cpp LIBS kvframework_gui GUI)
