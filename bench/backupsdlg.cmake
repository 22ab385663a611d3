# The Backups dialog on 1,000 backups against listing the folder's entries,
# and its peak memory for small and large backups.
add_executable(bench_backupsdlg ${CMAKE_CURRENT_LIST_DIR}/bench_backupsdlg.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.h)
target_link_libraries(bench_backupsdlg PRIVATE kvapp kvtestsupport_savegame)
