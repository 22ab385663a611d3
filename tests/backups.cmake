# Backups of saved games: the store, and the document's backup before a save
# and its restore. No display needed.
kv_add_test(tst_backups SOURCES tst_backups.cpp LIBS kvsavegame)
