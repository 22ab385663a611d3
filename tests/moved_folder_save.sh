#!/bin/sh
# The real program on a virtual X server, driven with real X input: a value
# is typed into the form, the saved game's folder is moved away behind the
# program's back, and Save (Ctrl+S) then asks where to save, since the old
# path is gone. The moved variables file is chosen in the Save As dialog and
# its replacement confirmed. Both files must then hold the new value in all
# four places, with every other byte as it was.
# Usage: moved_folder_save.sh <karvath-edit> <saved-game folder>
. "$(dirname "$0")/testlib.sh"
program=$1
example=$2
title="savevars.dat - Karvath Editor"

cp -r "$example" "$work/game"
cp -r "$example" "$work/original"
start_desktop

# Strength's copies: variables file at 32 and 64, tree file at 101 and 133.
byte() { od -An -tu1 -j"$2" -N1 "$1" 2>/dev/null | tr -d ' '; }

fail_details() {
    echo "windows:"
    xwininfo -root -tree || true
    echo "variables file at 32: $(byte "$work/moved/savevars.dat" 32), tree file at 101: $(byte "$work/moved/savetree.dat" 101)"
}

start_program "$program" "$work/game/savevars.dat"
wait_for_window "$title"

# Waits until $2 windows titled $1 are shown and gives the newest the keyboard.
focus_when_shown() {
    shown_title=$1
    shown_count=$2
    wait_until '[ "$(shown_windows "$shown_title" | wc -l)" -ge "$shown_count" ] || ! kill -0 "$pid" 2>/dev/null' \
        "no window titled \"$1\" came up"
    kill -0 "$pid" 2>/dev/null || fail "the program ended before a window titled \"$1\" came up"
    focus_window "$1"
    sleep 0.3
}

# The form's first attribute field, Strength, has the focus when the window gets it.
focus_when_shown "$title" 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 77

mv "$work/game" "$work/moved"
xdotool key --clearmodifiers ctrl+s

# Save As, with the old path proposed; the moved file is typed in its stead.
focus_when_shown "Save As" 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 10 "$work/moved/savevars.dat"
xdotool key --clearmodifiers Return
# The dialog asks before it replaces a file, in a box titled like itself.
focus_when_shown "Save As" 2
xdotool key --clearmodifiers y

wait_until '[ "$(byte "$work/moved/savetree.dat" 101)" = 77 ] && [ "$(byte "$work/moved/savevars.dat" 32)" = 77 ]' \
    "the save did not write both files"

# Exactly Strength's places changed (cmp counts offsets from 1).
check() {
    changed=$(cmp -l "$work/original/$1" "$work/moved/$1" | awk '{ print $1 }' | tr '\n' ' ' || true)
    [ "$changed" = "$2" ] || fail "$1: bytes changed at offsets (from 1) \"$changed\", expected \"$2\""
    [ "$(wc -c <"$work/original/$1")" -eq "$(wc -c <"$work/moved/$1")" ] || fail "$1 changed its length"
}
check savevars.dat "33 65 "
check savetree.dat "102 134 "
echo "both files of the moved saved game hold the new value"
