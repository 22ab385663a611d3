# The first save after a load, with its backup, against a floor: the plain
# POSIX save plus the backup file's own write.
add_executable(bench_backup ${CMAKE_CURRENT_LIST_DIR}/bench_backup.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.h)
target_link_libraries(bench_backup PRIVATE kvsavegame kvtestsupport_savegame)
