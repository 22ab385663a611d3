# The file kit under the safe replacement and the backup store, on its own:
# the common reads, writes and folder flush. It builds from framework/ alone.
kv_add_test(tst_fileio SOURCES tst_fileio.cpp LIBS kvframework)
