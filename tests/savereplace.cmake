# The two files of a saved game kept a pair through a save: bytes carried
# from disk, the old file kept for putting back, hard links, extended
# attributes, a setgid folder, a full disk.
kv_add_test(tst_filecopy SOURCES tst_filecopy.cpp LIBS kvframework)
kv_add_test(tst_savereplace SOURCES tst_savereplace.cpp LIBS kvsavegame)
target_compile_definitions(tst_savereplace PRIVATE KV_SAVETOOL="$<TARGET_FILE:kvsavetool>")
add_dependencies(tst_savereplace kvsavetool)
