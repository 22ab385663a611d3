# The platform layer on its own (framework/), with forms and commands of the
# tests' own: a window's work on a thread of its own, the file layer
# (causes, sharing locks, the safe replacement), the way into a folder (a
# path walked once, other users' links refused, the folder held), the file
# kit under it (whole reads and writes, the folder flush, the temporary file
# and its sweep), copying bytes between files, paths, the text rules of the
# form exchange, dialog units and control tables, the form exchange, the
# command route, icons read only when drawn, and the message bar.
kv_add_test(tst_backgroundwork SOURCES tst_backgroundwork.cpp LIBS kvframework)
kv_add_test(tst_filelayer SOURCES tst_filelayer.cpp LIBS kvframework)
kv_add_test(tst_heldfolder SOURCES tst_heldfolder.cpp LIBS kvframework)
kv_add_test(tst_fileio SOURCES tst_fileio.cpp LIBS kvframework)
kv_add_test(tst_tempfile SOURCES tst_tempfile.cpp LIBS kvframework)
kv_add_test(tst_filecopy SOURCES tst_filecopy.cpp LIBS kvframework)
kv_add_test(tst_paths SOURCES tst_paths.cpp LIBS kvframework)
kv_add_test(tst_dataexchange SOURCES tst_dataexchange.cpp LIBS kvframework)
kv_add_test(tst_dialogunits SOURCES tst_dialogunits.cpp LIBS kvframework_gui GUI)
kv_add_test(tst_formexchange SOURCES tst_formexchange.cpp LIBS kvframework_gui GUI)
kv_add_test(tst_commandroute SOURCES tst_commandroute.cpp LIBS kvframework_gui GUI)
kv_add_test(tst_lazyiconengine SOURCES tst_lazyiconengine.cpp LIBS kvframework_gui GUI)
kv_add_test(tst_messagebar SOURCES tst_messagebar.cpp LIBS kvframework_gui GUI)
