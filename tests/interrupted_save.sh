#!/bin/sh
# An interrupted save in the real program on a virtual X server, driven by
# real key presses: a value is typed and saved with Ctrl+S, and the program is
# killed (by strace) just as it writes the tree block, after the variables
# file was replaced. Started again on the saved game, it says once, in a box
# that Return closes, that it finished the save; both files then hold the
# value, and the next start says nothing.
# Usage: interrupted_save.sh <karvath-edit> <saved-game folder>
. "$(dirname "$0")/testlib.sh"
program=$1
example=$2
title="savevars.dat - Karvath Editor"

cp -r "$example" "$work/game"
vars="$work/game/savevars.dat"
tree="$work/game/savetree.dat"
start_desktop

# Strength's copies: variables file at 32, tree file at 101.
byte() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }

# The message box is the one shown window titled with the program's name
# alone.
box_shown() {
    window_shown "Karvath Editor"
}

start_program "$program" "$vars"
wait_for_window "$title"
# The kill comes as the tree block is written, after the variables file
# was replaced.
kill_at_first_write "$pid" "$tree"
focus_window "$title"
sleep 0.3
# The form's first field, Strength, has the focus.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 77
xdotool key --clearmodifiers ctrl+s
expect_program_ended any
wait "$tracer" || true
untrack "$tracer"
[ "$(byte "$vars" 32)" = 77 ] || fail "the variables file was not replaced before the kill"
[ "$(byte "$tree" 101)" != 77 ] || fail "the tree block was written before the kill"
ls -A "$XDG_STATE_HOME/karvath-edit/journal" | grep -q '[.]saving$' || fail "no note was left by the killed save"
[ "$(ls -A "$work/game" | wc -l)" -ge 2 ] && ! ls -A "$work/game" | grep -q kvjournal || fail "a journal was written beside the saved game"
echo "killed half-way: variables file new, tree block old, the save's note left in the state folder"

start_program "$program" "$vars"
wait_until box_shown
focus_window "Karvath Editor"
[ "$(byte "$tree" 101)" = 77 ] || fail "the tree block was not written when the box came up"
xdotool key --clearmodifiers Return
wait_until '! box_shown'
wait_for_window "$title"
[ "$(byte "$vars" 32)" = 77 ] && [ "$(byte "$vars" 64)" = 77 ] || fail "the variables file lost the value"
[ "$(byte "$tree" 133)" = 77 ] || fail "the tree file's fourth copy lacks the value"
[ "$(ls -A "$work/game" | wc -l)" -eq 2 ] || fail "left over in the game's folder: $(ls -A "$work/game")"
[ -z "$(ls -A "$XDG_STATE_HOME/karvath-edit/journal")" ] || fail "the save's note was left"
stop_program
echo "started again: the save was finished, and the box closed with Return"

start_program "$program" "$vars"
wait_for_window "$title"
sleep 1
box_shown && fail "the box came up a second time"
echo "started once more: nothing to say"
