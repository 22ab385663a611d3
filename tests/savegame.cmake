# The save-game document: no display needed.
kv_add_test(tst_savegamedoc SOURCES tst_savegamedoc.cpp LIBS kvsavegame)

# A save driven from the command line, so that a whole save can be run under
# strace with a failing system call injected. Built from the sources without
# the sanitizers: their runtime makes write() calls of its own to probe
# memory, and a failure injected there would break it rather than the save.
file(GLOB KV_SAVE_STACK CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/framework/*.cpp ${CMAKE_SOURCE_DIR}/savegame/*.cpp)
add_executable(kvsavetool savetool.cpp testsupport.cpp ${KV_SAVE_STACK})
target_include_directories(kvsavetool PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kvsavetool PRIVATE Qt6::Core Qt6::Test)
if(KARVATH_SANITIZE)
    target_compile_options(kvsavetool PRIVATE -fno-sanitize=all)
    target_link_options(kvsavetool PRIVATE -fno-sanitize=all)
endif()
kv_add_test(tst_savefaults SOURCES tst_savefaults.cpp LIBS kvsavegame)
target_compile_definitions(tst_savefaults PRIVATE KV_SAVETOOL="$<TARGET_FILE:kvsavetool>")
add_dependencies(tst_savefaults kvsavetool)
