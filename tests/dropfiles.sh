#!/bin/sh
# The ways into a saved game, in the real program on a virtual X server with
# real X input: files dragged from another program (kvdragsource, a small
# Qt program playing a file manager) with the pointer held down and let go
# over the window, and the Open dialog, where it starts and a tree file
# chosen in it. The saved games are copies of the example, each with its
# own Luck, so the Luck field tells which one is loaded.
#
# Usage: dropfiles.sh <karvath-edit> <kvdragsource> <karvath-save> <saved-game folder> <case>
# Cases: drop_variables, drop_tree, drop_folder, drop_other, drop_field, open_dialog
. "$(dirname "$0")/testlib.sh"
program=$1
dragsource=$2
tool=$3
example=$4
case=$5
title="savevars.dat - Karvath Editor"

start_desktop
. "$(dirname "$0")/uilog.sh"
# The Open dialog starts in the home folder when it knows of no saved game.
export HOME="$work/home"
for n in 1 2 3 4 5; do
    mkdir -p "$HOME"
    cp -r "$example" "$HOME/slot$n"
    "$tool" set "$HOME/slot$n/savevars.dat" "luck=1$n" >/dev/null || fail "karvath-save could not prepare slot$n"
done
printf 'Notes on my heroes.\n' >"$HOME/notes.txt"

# The point $1 ("x y") moved by $2 pixels right and $3 down.
offset() {
    echo "$1" | awk -v dx="$2" -v dy="$3" '{ print $1 + dx, $2 + dy }'
}

# Points of the main window the read-out does not name: its middle, and its
# status bar (just above the bottom edge, at the left).
window_geometry() {
    info=$(xwininfo -id "$(window_id "$title")")
    gx=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    gy=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    gw=$(echo "$info" | sed -n 's/^ *Width: *//p')
    gh=$(echo "$info" | sed -n 's/^ *Height: *//p')
}
window_middle() {
    window_geometry
    echo "$((gx + gw / 2)) $((gy + gh / 2))"
}
status_bar() {
    window_geometry
    echo "$((gx + 40)) $((gy + gh - 8))"
}

# Drags the files $2... from a new drag source onto the screen point $1
# ("x y") as a person does: the button pressed on the source, the pointer
# moved across in steps, and let go once the target has had time to answer.
# Sets `dropped` to what the target did with them, as the source saw it.
drag_onto() {
    to=$1
    shift
    files="$*"
    end_drag
    "$dragsource" kvdragsource "$@" >"$work/source.out" 2>"$work/source.err" &
    source=$!
    track $source
    tries=0
    until xwininfo -name kvdragsource 2>/dev/null | grep -q "Map State: IsViewable"; do
        tries=$((tries + 1))
        [ $tries -le 300 ] || fail "the drag source was never shown"
        sleep 0.1
    done
    info=$(xwininfo -name kvdragsource)
    from="$(($(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p') + 80)) $(($(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p') + 60))"
    move_to $from
    xdotool mousedown 1
    set -- $from
    fx=$1 fy=$2
    set -- $to
    for step in 1 2 3 4 5 6 7 8 9 10; do
        move_to $((fx + ($1 - fx) * step / 10)) $((fy + ($2 - fy) * step / 10))
        sleep 0.1
    done
    # A wiggle over the target, then a moment for its answer to come back.
    move_to $(($1 + 2)) "$2"
    move_to "$1" "$2"
    sleep 0.5
    xdotool mouseup 1
    wait_until 'grep -q "^dropped" "$work/source.out"' "the drag source never heard how the drag ended"
    dropped=$(sed -n 's/^dropped //p' "$work/source.out")
    echo "ok: dropped ($dropped) on $to: $files"
}

# Ends the drag source of the last drag_onto. It stays until then, because
# the target fetches the dropped addresses from it after the source has
# heard the drop end: a busy target asks once the source would be gone.
end_drag() {
    [ -n "${source:-}" ] || return 0
    kill $source 2>/dev/null || true
    wait $source 2>/dev/null || true
    untrack $source
    source=
}

# The drop took the files' addresses to copy: a source never removes what
# it offered.
expect_copied() {
    [ "$dropped" = copy ] || fail "the drop took the files as \"$dropped\", not to copy"
}

start_with_slot1() {
    window_title=$title
    start_editor "$HOME/slot1/savevars.dat"
    expect "field IDC_LUCK" "11"
}

case_drop_variables() {
    start_with_slot1
    drag_onto "$(status_bar)" "$HOME/slot2/savevars.dat"
    expect_copied
    expect "field IDC_LUCK" "12"
}

case_drop_tree() {
    start_with_slot1
    drag_onto "$(place "main/button Save")" "$HOME/slot3/savetree.dat"
    expect_copied
    expect "field IDC_LUCK" "13"
}

case_drop_folder() {
    start_with_slot1
    drag_onto "$(window_middle)" "$HOME/notes.txt" "$HOME/slot4"
    expect_copied
    expect "field IDC_LUCK" "14"
}

case_drop_other() {
    start_with_slot1
    mark
    drag_onto "$(window_middle)" "$HOME/notes.txt"
    # The read-out writes the line break as \n, and awk reads \\ as one \.
    expect_window "Karvath Editor" "$HOME/notes.txt is not a Karvath saved game.\\\\nDrop a saved game's folder, its savevars.dat or its savetree.dat onto the window to open it."
    key Return
    expect_line "window-closed Karvath Editor"
    expect "field IDC_LUCK" "11"
    expect_no_line "window $title"
}

case_drop_field() {
    start_with_slot1
    drag_onto "$(place "main/field IDC_LUCK")" "$HOME/slot5/savevars.dat"
    expect_copied
    expect "field IDC_LUCK" "15"
    if grep -q '^field .*file:' "$log"; then
        fail "a field showed a dropped address: $(grep '^field .*file:' "$log" | head -n 1)"
    fi
    echo "ok: no field ever showed an address"
}

# Chooses $1 in the Open dialog, which must have started in $2: the name
# box's text replaced by typing, then Return.
open_by_dialog() {
    mark
    key ctrl+o
    expect_window "Open Karvath Save Game"
    expect_line "folder Open Karvath Save Game: $2"
    key ctrl+a
    xdotool type "$1"
    key Return
    expect_line "window-closed Open Karvath Save Game"
}

case_open_dialog() {
    # Nothing loaded and no recent file: the home folder.
    window_title="Untitled - Karvath Editor"
    start_editor
    click_window_centre "$window_title"
    open_by_dialog slot2/savetree.dat "$HOME"
    expect "field IDC_LUCK" "12"
    wait_for_window "$title"
    key ctrl+q
    expect_program_ended

    # The most recent file's folder; its tree file opens it.
    start_editor
    click_window_centre "$window_title"
    open_by_dialog savetree.dat "$HOME/slot2"
    expect "field IDC_LUCK" "12"
    key ctrl+q
    expect_program_ended

    # The loaded saved game's folder; another game's tree file by a path
    # typed from there, in capitals.
    mv "$HOME/slot4/savetree.dat" "$HOME/slot4/SAVETREE.DAT"
    window_title=$title
    start_editor "$HOME/slot3/savevars.dat"
    expect "field IDC_LUCK" "13"
    click "main/field IDC_LUCK"
    open_by_dialog ../slot4/SAVETREE.DAT "$HOME/slot3"
    expect "field IDC_LUCK" "14"
    key ctrl+q
    expect_program_ended
}

case "$case" in
drop_variables | drop_tree | drop_folder | drop_other | drop_field | open_dialog) "case_$case" ;;
*) echo "unknown case: $case" >&2; exit 2 ;;
esac
echo "passed: $case"
