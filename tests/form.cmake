# The form (form/): the character form, CKarvathEditView.
kv_add_test(tst_karvatheditview SOURCES tst_karvatheditview.cpp LIBS kvform GUI)
