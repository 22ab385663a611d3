# The main window and its dialogs (frame/): CKarvathFrame and its bars, the
# Open dialog CSaveOpen, the About box CAboutDlg; and every text the window,
# the form and the About box show coming through the translator.
kv_add_test(tst_karvathframe SOURCES tst_karvathframe.cpp LIBS kvframe GUI)
kv_add_test(tst_saveopen SOURCES tst_saveopen.cpp LIBS kvframe GUI)
kv_add_test(tst_aboutdlg SOURCES tst_aboutdlg.cpp LIBS kvframe GUI)
kv_add_test(tst_translatable SOURCES tst_translatable.cpp LIBS kvframe GUI)
# The Saved Games dialog: rows as found, sorting, filtering, the open saved
# game's row, opening by Return and double-click, closing mid-scan.
kv_add_test(tst_savedgamesdlg SOURCES tst_savedgamesdlg.cpp LIBS kvframe GUI)
# The Backups dialog, run by its command: its rows and marks, the background
# check, the restore and its question.
kv_add_test(tst_backupsdlg SOURCES tst_backupsdlg.cpp LIBS kvapp GUI)
