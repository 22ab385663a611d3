# Start-up to the main window shown, and peak memory, against a minimal Qt
# program with the same bars and nine fields.
add_executable(bench_startup_app ${CMAKE_CURRENT_LIST_DIR}/startup_app.cpp ${CMAKE_CURRENT_LIST_DIR}/startup_shown.h)
target_link_libraries(bench_startup_app PRIVATE kvapp)
add_executable(bench_startup_floor ${CMAKE_CURRENT_LIST_DIR}/startup_floor.cpp ${CMAKE_CURRENT_LIST_DIR}/startup_shown.h)
target_link_libraries(bench_startup_floor PRIVATE Qt6::Widgets)
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE Qt6::Core)
target_compile_definitions(bench_startup PRIVATE
    KV_STARTUP_APP="$<TARGET_FILE:bench_startup_app>"
    KV_STARTUP_FLOOR="$<TARGET_FILE:bench_startup_floor>"
    KV_EXAMPLE_DIR="${CMAKE_SOURCE_DIR}/examples/hero")
add_dependencies(bench_startup bench_startup_app bench_startup_floor)
