# Icons whose images are read only when drawn.
kv_add_test(tst_lazyiconengine SOURCES tst_lazyiconengine.cpp LIBS kvframework_gui GUI)
