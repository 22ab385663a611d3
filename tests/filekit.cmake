# The file kit under the safe replacement and the backup store, on its own:
# the common reads, writes and folder flush, and the temporary file with its
# sweep. Both build from framework/ alone.
kv_add_test(tst_fileio SOURCES tst_fileio.cpp LIBS kvframework)
kv_add_test(tst_tempfile SOURCES tst_tempfile.cpp LIBS kvframework)
