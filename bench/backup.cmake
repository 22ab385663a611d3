# The first save after a load, with its backup, against a plain C++ baseline
# that writes the same copy.
add_executable(bench_backup ${CMAKE_CURRENT_LIST_DIR}/bench_backup.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.h ${CMAKE_CURRENT_LIST_DIR}/journalsteps.h)
target_link_libraries(bench_backup PRIVATE kvsavegame kvtestsupport_savegame)
