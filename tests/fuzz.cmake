# The fuzz targets (fuzz/) need clang's libFuzzer while everything else builds
# with g++, so they are a project of their own, built here as an external
# project and run from their seed corpora for a fixed number of inputs.
find_program(KV_FUZZ_CXX NAMES clang++-14 clang++)
set(kv_fuzz_runtime "")
if(KV_FUZZ_CXX)
    execute_process(COMMAND ${KV_FUZZ_CXX} -print-runtime-dir
                    OUTPUT_VARIABLE kv_fuzz_runtime_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(GLOB kv_fuzz_runtime "${kv_fuzz_runtime_dir}/libclang_rt.fuzzer*.a")
endif()

if(NOT kv_fuzz_runtime)
    add_test(NAME fuzz_targets COMMAND sh -c
             "echo 'SKIP: clang++ with libFuzzer (packages clang, libclang-rt-14-dev) not found; fuzz targets not built'; exit 77")
    set_tests_properties(fuzz_targets PROPERTIES SKIP_RETURN_CODE 77)
    return()
endif()

include(ExternalProject)
ExternalProject_Add(kvfuzz
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/fuzz
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${KV_FUZZ_CXX}
               -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
               -DQt6_DIR=${Qt6_DIR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)

# Runs per target: with the corpus, a few seconds each. An input of the save
# target shapes a whole folder and may back up and restore, so it gets fewer.
set(kv_fuzz_runs_fieldtext 10000)
set(kv_fuzz_runs_save 300)
foreach(target fieldtext save)
    add_test(NAME fuzz_${target}
             COMMAND sh ${CMAKE_SOURCE_DIR}/fuzz/run.sh ${CMAKE_BINARY_DIR}/fuzz/fuzz_${target}
                     ${CMAKE_SOURCE_DIR}/fuzz/corpus/${target} ${kv_fuzz_runs_${target}}
                     ${CMAKE_BINARY_DIR}/fuzz/artifacts)
    set_tests_properties(fuzz_${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endforeach()
