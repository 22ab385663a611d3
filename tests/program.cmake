# The real program, run whole as a person runs it: on a virtual X server,
# driven by real X input (xdotool) wherever a behaviour depends on what a
# person does with keys and pointer; the program reports what it shows
# through its UI read-out.
find_package(X11 REQUIRED)
find_program(KV_XDOTOOL xdotool REQUIRED)
find_program(KV_IMPORT import REQUIRED)
add_executable(kvwmclose wmclose.cpp)
target_link_libraries(kvwmclose PRIVATE X11::X11)
add_executable(kvscreenshotcheck screenshotcheck.cpp)
target_link_libraries(kvscreenshotcheck PRIVATE kvapp Qt6::Test)
kv_precompile(kvscreenshotcheck TEST_WIDGETS)

# kv_add_program_test(<name> <script> <arguments...>)
# Runs tests/<script> with sh and the arguments given.
function(kv_add_program_test name script)
    add_test(NAME ${name} COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${ARGN})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 300)
endfunction()
set(kv_program $<TARGET_FILE:karvath-edit>)
set(kv_example ${CMAKE_SOURCE_DIR}/examples/hero)

# --version and --help need no display: the command line is read first.
add_test(NAME version_without_display
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${kv_program} --version)
string(REPLACE "." "\\." kv_version_pattern ${PROJECT_VERSION})
set_tests_properties(version_without_display PROPERTIES PASS_REGULAR_EXPRESSION "^Karvath Editor ${kv_version_pattern}\n$")
add_test(NAME help_without_display
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${kv_program} -h)
set_tests_properties(help_without_display PROPERTIES PASS_REGULAR_EXPRESSION "^Usage: karvath-edit \\[FILE\\]")

# Started on a copy of the example saved game: its main window must come up
# titled with the file's name.
kv_add_program_test(app_smoke app_smoke.sh ${kv_program} ${kv_example})

# The menus' and the toolbar's prompts, the accelerators, the question on
# closing with changes, the window's width whatever prompt shows, and a
# first start offering the Saved Games dialog on the place found.
foreach(case menu_prompts toolbar_prompts accelerators close_question window_width empty_window_save first_start)
    kv_add_program_test(real_input_${case} realinput.sh ${kv_program} $<TARGET_FILE:kvwmclose> ${kv_example} ${case})
endforeach()

# The Backups dialog by keys and pointer, its rows checked against karvath-save's.
kv_add_program_test(real_input_backups_dialog realinput.sh ${kv_program} $<TARGET_FILE:kvwmclose> ${kv_example}
    backups_dialog $<TARGET_FILE:karvath-save>)
# The status after a restore, longer than the message pane: whole in the
# pane's tooltip where the pointer rests.
kv_add_program_test(real_input_long_status realinput.sh ${kv_program} $<TARGET_FILE:kvwmclose> ${kv_example}
    long_status $<TARGET_FILE:karvath-save>)

# A value typed, the saved game's folder moved, Save going through Save As to
# the moved file: both files must hold the value.
kv_add_program_test(moved_folder_save moved_folder_save.sh ${kv_program} ${kv_example})

# The backup before a save, driven by key presses, and the command-line tool
# on the window's backups.
kv_add_program_test(backup_prompt backup_prompt.sh ${kv_program} ${kv_example} $<TARGET_FILE:karvath-save>)

# A save killed half-way, then the message of its recovery closed with Return.
kv_add_program_test(interrupted_save interrupted_save.sh ${kv_program} ${kv_example})
set_tests_properties(interrupted_save PROPERTIES SKIP_RETURN_CODE 77)

# A photograph of the program under the dark palette, checked for readable
# text at every control of the character form.
kv_add_program_test(dark_palette_screenshot desktop_screenshot.sh ${kv_program} $<TARGET_FILE:kvscreenshotcheck> ${kv_example})
# The toolbar photographed under the desktop's palette and the dark one: a
# disabled button must look disabled under both (kept as toolbar_light.png
# and toolbar_dark.png).
foreach(scheme light dark)
    kv_add_program_test(toolbar_screenshot_${scheme} toolbar_screenshot.sh ${kv_program} $<TARGET_FILE:kvscreenshotcheck>
        ${kv_example} ${scheme})
endforeach()

# Read over AT-SPI as a screen reader reads it: the form in tab order, the
# menu items' names and keys, the toolbar buttons' descriptions.
kv_add_program_test(accessibility_tree accessibility.sh ${kv_program} ${CMAKE_CURRENT_SOURCE_DIR}/atspitree.py ${kv_example})
set_tests_properties(accessibility_tree PROPERTIES SKIP_RETURN_CODE 77)
# The message bar, shown when the game saves, read the same way: an alert in
# the window's tree with its text, announced as it shows.
kv_add_program_test(accessibility_message_bar accessibility.sh ${kv_program} ${CMAKE_CURRENT_SOURCE_DIR}/atspibar.py
    ${kv_example} bar)
set_tests_properties(accessibility_message_bar PROPERTIES SKIP_RETURN_CODE 77)

# File > Saved Games on a prepared folder, driven by keys and pointer: its
# rows, sorting, filtering, opening by Return and by double-click, and the
# folder chosen remembered across runs.
kv_add_program_test(real_input_saved_games realinput.sh ${kv_program} $<TARGET_FILE:kvwmclose> ${kv_example} saved_games)
# Twelve saved games three levels down: each row's folder told apart, its
# full path where the pointer rests, the count of those shown as a filter is
# typed; the dialog kept as saved_games_dialog.png.
kv_add_program_test(real_input_saved_games_deep realinput.sh ${kv_program} $<TARGET_FILE:kvwmclose> ${kv_example}
    saved_games_deep)

# The game saving beside the editor: a change in place and by rename, with
# and without unsaved changes (the bar, Reload, Keep then Save), the tree
# file replaced, the folder renamed, a touch and the editor's own save, the
# caption's mark, and the polling used where no notifications come.
foreach(case watch_in_place watch_unsaved watch_tree_and_folder watch_polling)
    kv_add_program_test(real_input_${case} realinput.sh ${kv_program} $<TARGET_FILE:kvwmclose> ${kv_example} ${case})
endforeach()
# The editor's own restore raises no bar, and the watch goes on after it.
kv_add_program_test(real_input_watch_own_restore realinput.sh ${kv_program} $<TARGET_FILE:kvwmclose> ${kv_example}
    watch_own_restore $<TARGET_FILE:karvath-save>)
# Nor its own recovery of a save killed half-way.
kv_add_program_test(real_input_watch_own_recovery realinput.sh ${kv_program} $<TARGET_FILE:kvwmclose> ${kv_example}
    watch_own_recovery)
set_tests_properties(real_input_watch_own_recovery PROPERTIES SKIP_RETURN_CODE 77)

# Files dragged from another program and dropped onto the window (a
# variables file, a tree file, a folder, another file, onto a field), and
# the Open dialog's start folder with a tree file chosen in it.
add_executable(kvdragsource dragsource.cpp)
target_link_libraries(kvdragsource PRIVATE Qt6::Widgets)
foreach(case drop_variables drop_tree drop_folder drop_other drop_field open_dialog)
    kv_add_program_test(drop_files_${case} dropfiles.sh ${kv_program} $<TARGET_FILE:kvdragsource>
                        $<TARGET_FILE:karvath-save> ${kv_example} ${case})
endforeach()
