# The character form and the framework pieces it is built from.
kv_add_test(tst_dataexchange SOURCES tst_dataexchange.cpp LIBS kvframework)
kv_add_test(tst_dialogunits SOURCES tst_dialogunits.cpp LIBS kvframework_gui kvres GUI)
kv_add_test(tst_formexchange SOURCES tst_formexchange.cpp LIBS kvframework_gui kvres GUI)
kv_add_test(tst_karvatheditview SOURCES tst_karvatheditview.cpp LIBS kvform GUI)
