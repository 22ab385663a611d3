#!/bin/sh
# An interrupted save in the real program on a virtual X server, driven by
# real key presses: a value is typed and saved with Ctrl+S, and the program is
# killed (by strace) just as it writes the tree block, after the variables
# file was replaced. Started again on the saved game, it says once, in a box
# that Return closes, that it finished the save; both files then hold the
# value, and the next start says nothing.
# Usage: interrupted_save.sh <karvath-edit> <saved-game folder>
set -eu
program=$1
example=$2
title="savevars.dat - Karvath Editor"

if ! command -v strace >/dev/null 2>&1; then
    echo "SKIP: strace is not installed"
    exit 77
fi

work=$(mktemp -d)
. "$(dirname "$0")/virtualdisplay.sh"
cp -r "$example" "$work/game"
vars="$work/game/savevars.dat"
tree="$work/game/savetree.dat"
start_virtual_display

fail() {
    echo "$*" >&2
    exit 1
}

# Runs `until` (a shell command) every 0.1 s for up to 30 s.
wait_until() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ $tries -le 300 ] || fail "timed out waiting for: $1"
        sleep 0.1
    done
}

# Strength's copies: variables file at 32, tree file at 101.
byte() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }

# The message box is the one shown window titled with the program's name
# alone (a hidden window of Qt's own bears the same name).
box_shown() {
    xdotool search --onlyvisible --name "^Karvath Editor\$" >/dev/null 2>&1
}

# -P: only calls on the tree file count, so the kill comes at its block.
strace -f -qq -o /dev/null -P "$tree" -e trace=pwrite64 -e inject=pwrite64:signal=SIGKILL:when=1 \
    "$program" "$vars" &
pid=$!
wait_for_window "$title"
xdotool search --onlyvisible --name "^$title\$" windowfocus --sync
sleep 0.3
# The form's first field, Strength, has the focus.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 77
xdotool key --clearmodifiers ctrl+s
wait_until '! kill -0 "$pid" 2>/dev/null'
wait "$pid" || true
pid=""
[ "$(byte "$vars" 32)" = 77 ] || fail "the variables file was not replaced before the kill"
[ "$(byte "$tree" 101)" != 77 ] || fail "the tree block was written before the kill"
ls -A "$work/game" | grep -q kvjournal || fail "no journal was left by the killed save"
echo "killed half-way: variables file new, tree block old, journal left"

"$program" "$vars" &
pid=$!
wait_until box_shown
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Karvath Editor$' | tail -n 1)"
[ "$(byte "$tree" 101)" = 77 ] || fail "the tree block was not written when the box came up"
xdotool key --clearmodifiers Return
wait_until '! box_shown'
wait_for_window "$title"
[ "$(byte "$vars" 32)" = 77 ] && [ "$(byte "$vars" 64)" = 77 ] || fail "the variables file lost the value"
[ "$(byte "$tree" 133)" = 77 ] || fail "the tree file's fourth copy lacks the value"
[ "$(ls -A "$work/game" | wc -l)" -eq 2 ] || fail "left over in the game's folder: $(ls -A "$work/game")"
kill "$pid"
wait "$pid" || true
echo "started again: the save was finished, and the box closed with Return"

"$program" "$vars" &
pid=$!
wait_for_window "$title"
sleep 1
box_shown && fail "the box came up a second time"
echo "started once more: nothing to say"
