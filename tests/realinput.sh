#!/bin/sh
# Drives the real program on a virtual X server with real X input (xdotool:
# pointer moves, clicks, key presses) and reads what it shows from its UI
# read-out (KARVATH_EDIT_UI_LOG, see app/uiprobe.h): the message pane, the
# tooltips, the fields, the windows it opens, and where its menus, buttons
# and fields are on the screen. Each case is one test.
#
# Usage: realinput.sh <karvath-edit> <kvwmclose> <saved-game folder> <case>
# Cases: menu_prompts, toolbar_prompts, accelerators, close_question, window_width
. "$(dirname "$0")/testlib.sh"
program=$1
wmclose=$2
example=$3
case=$4
title="savevars.dat - Karvath Editor"

cp -r "$example" "$work/game"
game="$work/game/savevars.dat"
start_desktop
. "$(dirname "$0")/uilog.sh"

# Every menu item's prompt as the highlight moves, by keys and by pointer,
# disabled items too; separators and popup titles empty the pane; leaving
# the menus brings "Ready" back, and the pointer merely passing over the
# menu bar changes nothing.
case_menu_prompts() {
    window_title=$title
    start_editor "$game"
    expect pane "Ready"

    mark
    point "main/title Edit"
    sleep 1
    expect_no_line "pane: "

    click "main/title File"
    expect pane ""
    key Down
    expect pane "Open an existing document"
    key Down
    expect pane "Save the active document"
    key Down
    expect pane "Open this document"
    key Down
    expect pane "Quit the application; prompts to save documents"
    # The next popup opens with its first item, disabled Undo, highlighted.
    key Right
    expect pane "Undo the last action"
    key Down
    expect pane "Cut the selection and put it on the Clipboard"

    point "menu/Edit/Copy"
    expect pane "Copy the selection and put it on the Clipboard"
    point "menu/Edit/separator 1"
    expect pane ""
    point "menu/Edit/Undo"
    expect pane "Undo the last action"
    point "main/title View"
    expect pane ""
    point "menu/View/Toolbar"
    expect pane "Show or hide the toolbar"
    # Off the menu the pointer highlights nothing; the keys still move.
    move_to 900 900
    expect pane ""
    key Down
    expect pane "Show or hide the toolbar"

    # Escape goes back to the highlighted title, a second one leaves the menus.
    key Escape
    expect pane ""
    key Escape
    expect pane "Ready"

    key alt+h
    expect pane "Display program information, version number and copyright"
    # A click outside closes the menus.
    click "main/field IDC_NAME"
    expect pane "Ready"
}

# The window's width as the X server has it.
window_width() {
    xwininfo -id "$(window_id "$1")" | sed -n 's/^ *Width: *//p'
}

# The window keeps its width whatever prompt the pane shows: each menu
# opened by keys and by the pointer, the longest prompts included.
case_window_width() {
    window_title=$title
    start_editor "$game"
    expect pane "Ready"
    # No window manager gives the window the keyboard: a click does.
    click "main/field IDC_LUCK"
    expect focus IDC_LUCK
    width=$(window_width "$title")
    [ -n "$width" ] || fail "the window's width cannot be read"
    same_width() {
        sleep 0.3
        now=$(window_width "$title")
        [ "$now" = "$width" ] || fail "the window is $now pixels wide after $1, $width before"
    }

    for title_key in alt+f alt+e alt+v alt+h; do
        key "$title_key"
        key Down
        same_width "$title_key"
        key Escape Escape
        expect pane "Ready"
    done
    key alt+h
    expect pane "Display program information, version number and copyright"
    same_width "the Help menu's prompt"
    key Escape Escape
    expect pane "Ready"
    for menu in File Edit View Help; do
        click "main/title $menu"
        same_width "a click on $menu"
    done
    key Escape Escape
    same_width "leaving the menus"
}

# Resting on a button shows its prompt and its tooltip, disabled buttons
# too; Print has neither; leaving the toolbar brings "Ready" back.
case_toolbar_prompts() {
    window_title=$title
    start_editor "$game"
    click "main/field IDC_LUCK"
    expect pane "Ready"

    point "main/button New"
    expect pane "Create a new document"
    expect tooltip "New"
    point "main/button Print"
    expect pane ""
    mark
    sleep 1.5
    expect_no_line "tooltip: "
    point "main/button About Karvath Editor"
    expect pane "Display program information, version number and copyright"
    expect tooltip "About Karvath Editor"
    point "main/button Open"
    expect pane "Open an existing document"
    expect tooltip "Open"

    point "main/field IDC_LUCK"
    expect pane "Ready"
}

# The key table answers before any field, in a field and outside one; keys
# whose commands are unavailable are left to the field's own editing.
case_accelerators() {
    # Outside a field: the untitled window shows none.
    window_title="Untitled - Karvath Editor"
    start_editor
    click_window_centre "$window_title"
    key ctrl+o
    expect_window "Open Karvath Save Game"
    key Escape
    expect_line "window-closed Open Karvath Save Game"
    key ctrl+s
    expect_window "Save As"
    key Escape
    expect_line "window-closed Save As"
    # No window manager gives the keyboard back: a click does.
    click_window_centre "$window_title"
    key alt+f x
    expect_program_ended

    # In a field.
    window_title=$title
    start_editor "$game"
    retype IDC_STRENGTH 77
    mark
    key ctrl+o
    expect_window "Open Karvath Save Game"
    key Escape
    expect_line "window-closed Open Karvath Save Game"

    # Copy and paste, undo, cut and paste by the other keys, and F6: all
    # edit the field or do nothing.
    click "main/field IDC_STRENGTH"
    key ctrl+a ctrl+c
    click "main/field IDC_LUCK"
    key ctrl+a ctrl+v
    expect "field IDC_LUCK" "77"
    key ctrl+z
    expect "field IDC_LUCK" "50"
    key ctrl+a shift+Delete
    expect "field IDC_LUCK" ""
    key shift+Insert
    expect "field IDC_LUCK" "50"
    key ctrl+a ctrl+x
    expect "field IDC_LUCK" ""
    key ctrl+v
    expect "field IDC_LUCK" "50"
    mark
    key F6 shift+F6
    sleep 0.5
    expect_no_line "window "
    expect_no_line "focus: "

    key ctrl+s
    key alt+f x
    expect_program_ended
    start_editor "$game"
    expect "field IDC_STRENGTH" "77"
    expect "field IDC_LUCK" "50"
}

# Closing with unsaved edits asks first, by the close button, by File, Exit
# with the pointer and with keys, and by Ctrl+Q: Cancel keeps the window, No
# closes without saving, Yes saves and closes. Without edits nothing is asked.
case_close_question() {
    window_title=$title
    question="Save changes to $game?"
    start_editor "$game"
    retype IDC_STRENGTH 12

    mark
    "$wmclose" "$(window_id "$title")"
    expect_window "Karvath Editor" "$question"
    key Escape
    expect_line "window-closed Karvath Editor"
    kill -0 "$pid" || fail "the program ended on Cancel"

    mark
    click "main/title File"
    click "menu/File/Exit"
    expect_window "Karvath Editor" "$question"
    click "dialog/button No"
    expect_program_ended
    start_editor "$game"
    expect "field IDC_STRENGTH" "55"

    retype IDC_STRENGTH 13
    mark
    key alt+f x
    expect_window "Karvath Editor" "$question"
    key Return
    expect_program_ended
    start_editor "$game"
    expect "field IDC_STRENGTH" "13"

    retype IDC_STRENGTH 14
    mark
    key ctrl+q
    expect_window "Karvath Editor" "$question"
    key Escape
    expect_line "window-closed Karvath Editor"
    kill -0 "$pid" || fail "the program ended on Cancel after Ctrl+Q"
    mark
    key ctrl+q
    expect_window "Karvath Editor" "$question"
    key Return
    expect_program_ended
    start_editor "$game"
    expect "field IDC_STRENGTH" "14"

    mark
    key ctrl+q
    expect_program_ended
    expect_no_line "window Karvath Editor"
    start_editor "$game"

    mark
    "$wmclose" "$(window_id "$title")"
    expect_program_ended
    expect_no_line "window Karvath Editor"
}

case "$case" in
menu_prompts | toolbar_prompts | accelerators | close_question | window_width) "case_$case" ;;
*) echo "unknown case: $case" >&2; exit 2 ;;
esac
echo "passed: $case"
