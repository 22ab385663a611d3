# Open + save of a 1 GiB sparse variables file against a plain copy of it.
add_executable(bench_bigvars ${CMAKE_CURRENT_LIST_DIR}/bench_bigvars.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.h)
target_link_libraries(bench_bigvars PRIVATE kvsavegame kvtestsupport_savegame)
