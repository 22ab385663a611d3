# The application (app/), offscreen: the command line, recent files, the
# dark palette, the application object CKarvathEditApp, and the same with
# files that are not what they seem (FIFOs, devices, folders, names that read
# like markup); the program's settings.
kv_add_test(tst_settings SOURCES tst_settings.cpp LIBS kvsettings)
kv_add_test(tst_commandlineinfo SOURCES tst_commandlineinfo.cpp LIBS kvapp)
kv_add_test(tst_recentfilelist SOURCES tst_recentfilelist.cpp LIBS kvapp GUI)
kv_add_test(tst_palette SOURCES tst_palette.cpp LIBS kvapp GUI)
kv_add_test(tst_karvatheditapp SOURCES tst_karvatheditapp.cpp LIBS kvapp GUI)
kv_add_test(tst_karvatheditapp_files SOURCES tst_karvatheditapp_files.cpp filekinds.cpp filekinds.h LIBS kvapp GUI)
# File > Saved Games: the folder it starts in and remembers, and the open
# through it.
kv_add_test(tst_savedgamesapp SOURCES tst_savedgamesapp.cpp LIBS kvapp GUI)
# The ways into a saved game: where the Open dialog starts, a tree file
# or folder opening its saved game from every source, and drops onto the
# window and its fields.
kv_add_test(tst_karvatheditapp_open SOURCES tst_karvatheditapp_open.cpp LIBS kvapp GUI)
