# The command-line tool karvath-save, driven as a person or a script drives it.
kv_add_test(tst_karvathsave SOURCES cli/tst_karvathsave.cpp cli/clitest.h LIBS kvcli)
target_compile_definitions(tst_karvathsave PRIVATE
    KV_KARVATH_SAVE="$<TARGET_FILE:karvath-save>" KV_EXAMPLE_DIR="${CMAKE_SOURCE_DIR}/examples/hero")
add_dependencies(tst_karvathsave karvath-save)
