# The list of saved games: a scan of 1,000 saved games among 20,000 other
# files, against find(1) listing the same tree.
add_executable(bench_scan ${CMAKE_CURRENT_LIST_DIR}/bench_scan.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.h)
target_link_libraries(bench_scan PRIVATE kvsavegame kvtestsupport_savegame)
