# `karvath-save show` as a whole process against a minimal Qt Core program
# that reads the same two files and prints one line.
add_executable(bench_show_floor ${CMAKE_CURRENT_LIST_DIR}/show_floor.cpp)
target_link_libraries(bench_show_floor PRIVATE Qt6::Core)
add_executable(bench_show ${CMAKE_CURRENT_LIST_DIR}/bench_show.cpp)
target_link_libraries(bench_show PRIVATE Qt6::Core)
target_compile_definitions(bench_show PRIVATE
    KV_KARVATH_SAVE="$<TARGET_FILE:karvath-save>"
    KV_SHOW_FLOOR="$<TARGET_FILE:bench_show_floor>"
    KV_EXAMPLE_DIR="${CMAKE_SOURCE_DIR}/examples/hero")
add_dependencies(bench_show karvath-save bench_show_floor)
