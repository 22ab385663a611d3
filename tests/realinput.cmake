# The real program on a virtual X server, driven by real X input (xdotool)
# wherever a behaviour depends on what a person does with keys and pointer;
# the program reports what it shows through its UI read-out.
find_package(X11 REQUIRED)
find_program(KV_XDOTOOL xdotool REQUIRED)
add_executable(kvwmclose wmclose.cpp)
target_link_libraries(kvwmclose PRIVATE X11::X11)

foreach(case menu_prompts toolbar_prompts accelerators close_question window_width)
    add_test(NAME real_input_${case}
        COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/realinput.sh $<TARGET_FILE:karvath-edit> $<TARGET_FILE:kvwmclose>
                ${CMAKE_SOURCE_DIR}/examples/hero ${case})
    set_tests_properties(real_input_${case} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
endforeach()
