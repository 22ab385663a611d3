#!/bin/sh
# Runs the real program on a virtual X server with a copy of a saved game and
# waits for its main window to be shown with the file's name in the caption.
# Usage: app_smoke.sh <karvath-edit> <saved-game folder>
. "$(dirname "$0")/testlib.sh"
program=$1
example=$2
title="savevars.dat - Karvath Editor"

cp -r "$example" "$work/game"
start_desktop

start_program "$program" "$work/game/savevars.dat"
wait_for_window "$title"
echo "shown: $title"
