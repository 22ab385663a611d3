# Open + commit + save of a saved game against a plain POSIX save, its floor.
add_executable(bench_save ${CMAKE_CURRENT_LIST_DIR}/bench_save.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.h)
target_link_libraries(bench_save PRIVATE kvsavegame kvtestsupport_savegame)
