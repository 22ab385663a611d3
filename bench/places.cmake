# The places that hold saved games, found without being told, in a fake home
# of five Wine prefixes, three Steam libraries with 50 Proton prefixes,
# Lutris and Bottles: time to every place and to the first, bytes read
# beside the saved games', peak memory with 10 and with 50 Proton prefixes.
add_executable(bench_places ${CMAKE_CURRENT_LIST_DIR}/bench_places.cpp ${CMAKE_CURRENT_LIST_DIR}/benchsupport.h)
target_link_libraries(bench_places PRIVATE kvsavegame kvtestsupport_savegame)
