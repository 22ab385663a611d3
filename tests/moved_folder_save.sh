#!/bin/sh
# The real program on a virtual X server, driven with real X input: a value
# is typed into the form, the saved game's folder is moved away behind the
# program's back, and Save (Ctrl+S) then asks where to save, since the old
# path is gone. The moved variables file is chosen in the Save As dialog and
# its replacement confirmed. Both files must then hold the new value in all
# four places, with every other byte as it was.
# Usage: moved_folder_save.sh <karvath-edit> <saved-game folder>
set -eu
program=$1
example=$2
title="savevars.dat - Karvath Editor"

work=$(mktemp -d)
. "$(dirname "$0")/virtualdisplay.sh"
cp -r "$example" "$work/game"
cp -r "$example" "$work/original"
start_virtual_display

"$program" "$work/game/savevars.dat" &
pid=$!
wait_for_window "$title"

# Visible windows titled exactly $1, newest last.
windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# Waits until $2 windows titled $1 are shown and gives the newest the keyboard.
focus_when_shown() {
    tries=0
    while [ "$(windows "$1" | wc -l)" -lt "$2" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 150 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "no window titled \"$1\" came up; windows:" >&2
            xwininfo -root -tree >&2 || true
            exit 1
        fi
        sleep 0.2
    done
    xdotool windowfocus --sync "$(windows "$1" | tail -n 1)"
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

# Strength's copies: variables file at 32 and 64, tree file at 101 and 133.
byte() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }
tries=0
until [ "$(byte "$work/moved/savetree.dat" 101)" = 77 ] && [ "$(byte "$work/moved/savevars.dat" 32)" = 77 ]; do
    tries=$((tries + 1))
    if [ $tries -gt 150 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "the save did not write both files; windows:" >&2
        xwininfo -root -tree >&2 || true
        echo "variables file at 32: $(byte "$work/moved/savevars.dat" 32), tree file at 101: $(byte "$work/moved/savetree.dat" 101)" >&2
        exit 1
    fi
    sleep 0.2
done

# Exactly Strength's places changed (cmp counts offsets from 1).
check() {
    changed=$(cmp -l "$work/original/$1" "$work/moved/$1" | awk '{ print $1 }' | tr '\n' ' ' || true)
    if [ "$changed" != "$2" ]; then
        echo "$1: bytes changed at offsets (from 1) \"$changed\", expected \"$2\"" >&2
        exit 1
    fi
    [ "$(wc -c <"$work/original/$1")" -eq "$(wc -c <"$work/moved/$1")" ] || { echo "$1 changed its length" >&2; exit 1; }
}
check savevars.dat "33 65 "
check savetree.dat "102 134 "
echo "both files of the moved saved game hold the new value"
