# The real program on a virtual X server, read over AT-SPI as a screen
# reader reads it: the form in tab order, the menu items' names and keys,
# the toolbar buttons' descriptions.
add_test(NAME accessibility_tree
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/accessibility.sh $<TARGET_FILE:karvath-edit>
            ${CMAKE_CURRENT_SOURCE_DIR}/atspitree.py ${CMAKE_SOURCE_DIR}/examples/hero)
set_tests_properties(accessibility_tree PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300 SKIP_RETURN_CODE 77)
