# Desktop integration: translatable texts, the dark palette, and a photograph of the real program
# under it on a virtual X server, checked for readable text at every control
# of the character form.
kv_add_test(tst_palette SOURCES tst_palette.cpp LIBS kvapp GUI)
# Every text the main window, the form and the About box show comes through
# the translator.
kv_add_test(tst_translatable SOURCES tst_translatable.cpp LIBS kvframe GUI)

add_executable(kvscreenshotcheck screenshotcheck.cpp)
target_link_libraries(kvscreenshotcheck PRIVATE kvapp Qt6::Test)

find_program(KV_IMPORT import REQUIRED)
add_test(NAME dark_palette_screenshot
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/desktop_screenshot.sh
            $<TARGET_FILE:karvath-edit> $<TARGET_FILE:kvscreenshotcheck> ${CMAKE_SOURCE_DIR}/examples/hero)
set_tests_properties(dark_palette_screenshot PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)

# The icons in the repository are exactly what their generator draws.
add_test(NAME bundled_icons_match_their_drawing
    COMMAND sh -c "out=$(mktemp -d) && trap 'rm -rf \"$out\"' EXIT && \"$1\" \"$out\" && diff -r -x index.theme -x '*.cpp' -x '*.cmake' \"$out\" \"$2\""
            sh $<TARGET_FILE:kvicongen> ${CMAKE_SOURCE_DIR}/res/icons)
set_tests_properties(bundled_icons_match_their_drawing PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0" TIMEOUT 60)
