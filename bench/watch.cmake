# The watch of a saved game: time from the game's last write to the values
# loaded against the quiet time, a storm of writes, memory over many changes.
add_executable(bench_watch ${CMAKE_CURRENT_LIST_DIR}/bench_watch.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.h)
target_link_libraries(bench_watch PRIVATE kvsavegame kvtestsupport_savegame)
