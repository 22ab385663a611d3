# The fuzz targets (fuzz/), built here with a driver that replays inputs
# instead of libFuzzer, so that the test build needs no second compiler:
# each runs its seed corpus under this build's sanitizers. Fuzzing them,
# with clang's libFuzzer, is `make fuzz` (fuzz/CMakeLists.txt).
function(kv_add_fuzz_replay target)
    add_executable(replay_${target} ${CMAKE_SOURCE_DIR}/fuzz/${target}.cpp ${CMAKE_SOURCE_DIR}/fuzz/replay.cpp)
    target_link_libraries(replay_${target} PRIVATE kvtestsupport_savegame kvres ${ARGN})
    add_test(NAME fuzz_${target}_corpus
        COMMAND sh -c "work=$(mktemp -d) && trap 'rm -rf \"$work\"' EXIT && KARVATH_FUZZ_DIR=\"$work\" \"$1\" \"$2\""
                sh $<TARGET_FILE:replay_${target}> ${CMAKE_SOURCE_DIR}/fuzz/corpus/${target})
    set_tests_properties(fuzz_${target}_corpus PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

kv_add_fuzz_replay(fieldtext kvframework_gui)
kv_precompile(replay_fieldtext TEST_WIDGETS)
kv_add_fuzz_replay(save)
kv_precompile(replay_save TEST)
