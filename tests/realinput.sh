#!/bin/sh
# Drives the real program on a virtual X server with real X input (xdotool:
# pointer moves, clicks, key presses) and reads what it shows from its UI
# read-out (KARVATH_EDIT_UI_LOG, see app/uiprobe.h): the message pane, the
# tooltips, the fields, the windows it opens, and where its menus, buttons
# and fields are on the screen. Each case is one test.
#
# Usage: realinput.sh <karvath-edit> <kvwmclose> <saved-game folder> <case>
# Cases: menu_prompts, toolbar_prompts, accelerators, close_question, window_width,
#        watch_in_place, watch_unsaved, watch_tree_and_folder, watch_polling
. "$(dirname "$0")/testlib.sh"
program=$1
wmclose=$2
example=$3
case=$4
title="savevars.dat - Karvath Editor"
# The caption while the form holds unsaved changes, and as a pattern for
# the window searches (which take patterns).
modified_title="savevars.dat* - Karvath Editor"
modified_title_pattern="savevars\\.dat\\* - Karvath Editor"

cp -r "$example" "$work/game"
game="$work/game/savevars.dat"
log="$work/ui.log"
: > "$log"
start_desktop
export KARVATH_EDIT_UI_LOG="$log"

fail_details() {
    echo "--- what the program showed (last lines):"
    grep -v '^at ' "$log" | tail -n 25 || true
    echo "--- its standard error:"
    tail -n 20 "$work/stderr" || true
}

# The text after "$1: " on the last line that starts so; empty if none.
last() {
    awk -v p="$1: " 'index($0, p) == 1 { v = substr($0, length(p) + 1) } END { print v }' "$log"
}

# Waits until the last "$1" line reads "$2".
expect() {
    tries=0
    while [ "$(last "$1")" != "$2" ]; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "$1 should read \"$2\", reads \"$(last "$1")\""
        sleep 0.1
    done
    echo "ok: $1: $2"
}

# Waits until the line $1 has been written since the last mark.
expect_line() {
    tries=0
    until tail -n +"$((marked + 1))" "$log" | awk -v l="$1" '$0 == l { found = 1 } END { exit !found }'; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "no line \"$1\""
        sleep 0.1
    done
    echo "ok: $1"
}

marked=0
mark() { marked=$(wc -l < "$log"); }

# Fails when a line starting with $1 was written since the last mark; call it
# after giving the program time to do what it should not.
expect_no_line() {
    if tail -n +"$((marked + 1))" "$log" | grep -q -F -- "$1"; then
        fail "unexpected \"$1\""
    fi
    echo "ok: no $1"
}

# Screen position of a place the read-out names (waits for it to be written).
place() {
    tries=0
    until has_prefix "at $1: "; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "the program never said where \"$1\" is"
        sleep 0.1
    done
    last "at $1"
}
has_prefix() {
    awk -v p="$1" 'index($0, p) == 1 { found = 1 } END { exit !found }' "$log"
}

# Moves the pointer and waits until it is there; xdotool's own wait never
# ends when the pointer is there already.
move_to() {
    [ "$(xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/')" = "$1 $2" ] && return 0
    xdotool mousemove --sync "$1" "$2"
}
point() { move_to $(place "$1"); }
click() { point "$1" && xdotool click 1; }
key() { xdotool key "$@"; }

start_editor() {
    : > "$log"
    marked=0
    start_program "$program" "$@" 2>"$work/stderr"
    wait_for_window "$window_title"
    place "main/title File" > /dev/null
}

# The shown window titled $1.
window_id() {
    shown_windows "$1" | head -n 1
}

# Waits until the window $1 is shown with the text $2 and has the keyboard:
# a person sees it before pressing a key, and without a window manager the
# program hands it the keyboard itself, a moment after it appears.
expect_window() {
    expect_line "window $1: ${2:-}"
    tries=0
    until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(window_id "$1")" ]; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "the window \"$1\" never had the keyboard"
        sleep 0.1
    done
}

click_window_centre() {
    info=$(xwininfo -name "$1")
    field() { echo "$info" | sed -n "s/^ *$1: *//p"; }
    move_to $(($(field "Absolute upper-left X") + $(field Width) / 2)) $(($(field "Absolute upper-left Y") + $(field Height) / 2))
    xdotool click 1
}

# Replaces a field's text as a person does: click, select all, type.
retype() {
    click "main/field $1"
    expect focus "$1"
    key ctrl+a
    xdotool type "$2"
    expect "field $1" "$2"
}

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
    "$wmclose" "$(window_id "$modified_title_pattern")"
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

# ----- The game saving beside the editor: the message bar above the form.
vars="$work/game/savevars.dat"
tree="$work/game/savetree.dat"
arrow=$(printf '\342\206\222')
changed_under_edits() {
    echo "The saved game changed on disk: $1. Your changes here are not saved."
}

# Writes the byte $3 at offset $2 of the file $1, in place.
poke() {
    printf "\\$(printf %o "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
byte() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }
# The game's save of Strength $1 and Luck $2 into both files (Strength's
# copies: 32 and 64, tree 101 and 133; Luck's: 60 and 92, tree 129 and 161),
# in place, or ($3 = rename) as new files renamed over the old ones.
game_saves() {
    for f in "$vars" "$tree"; do
        if [ "${3:-}" = rename ]; then
            cp "$f" "$f.new"
            target="$f.new"
        else
            target=$f
        fi
        if [ "$f" = "$vars" ]; then
            poke "$target" 32 "$1"; poke "$target" 64 "$1"; poke "$target" 60 "$2"; poke "$target" 92 "$2"
        else
            poke "$target" 101 "$1"; poke "$target" 133 "$1"; poke "$target" 129 "$2"; poke "$target" 161 "$2"
        fi
        [ "$target" = "$f" ] || mv "$target" "$f"
    done
}
# Both files as they are now, to compare with after the editor was left alone.
keep_bytes() {
    cp "$vars" "$work/vars.kept"
    cp "$tree" "$work/tree.kept"
}
expect_bytes_kept() {
    cmp -s "$vars" "$work/vars.kept" && cmp -s "$tree" "$work/tree.kept" || fail "the editor wrote the files: $1"
    echo "ok: files untouched: $1"
}
# Waits until the window shows the caption $1.
expect_caption() {
    caption_pattern=$(printf '%s' "$1" | sed 's/[.*]/\\&/g')
    wait_until 'window_shown "$caption_pattern"' "no window captioned \"$1\""
    echo "ok: caption $1"
}
# Gives a change that must not count the time to be noticed, then checks
# that no bar came.
expect_no_bar() {
    sleep 2
    expect_no_line "bar: "
}

# Written in place with nothing unsaved: loaded at once, and told.
case_watch_in_place() {
    window_title=$title
    start_editor "$game"
    expect "field IDC_STRENGTH" "55"
    mark
    game_saves 57 41
    keep_bytes
    expect bar "The game saved this saved game: Strength 55 $arrow 57, Luck 50 $arrow 41."
    expect bar-buttons "Close"
    expect "field IDC_STRENGTH" "57"
    expect "field IDC_LUCK" "41"
    expect_caption "$title"
    click "main/bar Close"
    expect_line "bar-hidden"
    expect_bytes_kept "after a change loaded"

    # The same by rename.
    mark
    game_saves 58 42 rename
    keep_bytes
    expect bar "The game saved this saved game: Strength 57 $arrow 58, Luck 41 $arrow 42."
    expect "field IDC_STRENGTH" "58"
    expect_bytes_kept "after a change by rename loaded"

    # The editor's own save, and a touch, raise nothing.
    click "main/bar Close"
    expect_line "bar-hidden"
    mark
    retype IDC_STRENGTH 21
    expect_caption "$modified_title"
    key ctrl+s
    wait_until '[ "$(byte "$vars" 32)" = 21 ] && [ "$(byte "$tree" 101)" = 21 ]' "Ctrl+S did not save"
    expect_caption "$title"
    expect_no_bar
    touch "$vars" "$tree"
    expect_no_bar
}

# Written with unsaved changes in the form: nothing loaded; Reload takes the
# game's values, Keep My Changes leaves Save to ask and write the values shown.
case_watch_unsaved() {
    window_title=$title
    start_editor "$game"
    retype IDC_STRENGTH 12
    expect_caption "$modified_title"
    mark
    game_saves 57 41 rename
    keep_bytes
    expect bar "$(changed_under_edits "Strength 55 $arrow 57, Luck 50 $arrow 41")"
    expect bar-buttons "Reload, Keep My Changes, Close"
    expect "field IDC_STRENGTH" "12"
    expect_bytes_kept "a change under edits"
    expect_caption "$modified_title"
    click "main/bar Reload"
    expect_line "bar-hidden"
    expect "field IDC_STRENGTH" "57"
    expect "field IDC_LUCK" "41"
    expect_caption "$title"
    expect_bytes_kept "after Reload"

    retype IDC_STRENGTH 13
    mark
    game_saves 57 42
    keep_bytes
    expect bar "$(changed_under_edits "Luck 41 $arrow 42")"
    key alt+k
    expect_line "bar-hidden"
    expect "field IDC_STRENGTH" "13"
    expect "field IDC_LUCK" "41"
    expect_bytes_kept "after Keep My Changes"
    mark
    key ctrl+s
    expect_window "Karvath Editor" "$vars has been changed by another program since it was opened.\\\\nOverwrite it with the values shown here?"
    key alt+y
    wait_until '[ "$(byte "$vars" 32)" = 13 ] && [ "$(byte "$tree" 101)" = 13 ]' "the save did not write both files"
    [ "$(byte "$vars" 60)" = 41 ] && [ "$(byte "$tree" 129)" = 41 ] || fail "Luck is not the value shown"
    [ "$(byte "$vars" 92)" = 41 ] && [ "$(byte "$tree" 161)" = 41 ] || fail "Luck's other copies are not the value shown"
    expect_caption "$title"
    mark
    expect_no_bar
}

# The tree file replaced, then the folder renamed.
case_watch_tree_and_folder() {
    window_title=$title
    start_editor "$game"
    mark
    cp "$tree" "$tree.new"
    poke "$tree.new" 400 7
    mv "$tree.new" "$tree"
    expect bar "The game saved this saved game."
    expect "field IDC_STRENGTH" "55"
    mark
    mv "$work/game" "$work/moved"
    expect bar "The saved game is no longer at its place: $vars was moved or removed. The form keeps its values."
    expect "field IDC_STRENGTH" "55"
}

# Where no notifications come: the same, found by looking every two seconds.
case_watch_polling() {
    window_title=$title
    export KARVATH_EDIT_WATCH_POLL=1
    start_editor "$game"
    mark
    touch "$vars"
    sleep 3
    expect_no_line "bar: "
    game_saves 57 41
    expect bar "The game saved this saved game: Strength 55 $arrow 57, Luck 50 $arrow 41."
    expect "field IDC_STRENGTH" "57"
}

case "$case" in
menu_prompts | toolbar_prompts | accelerators | close_question | window_width) "case_$case" ;;
watch_in_place | watch_unsaved | watch_tree_and_folder | watch_polling) "case_$case" ;;
*) echo "unknown case: $case" >&2; exit 2 ;;
esac
echo "passed: $case"
