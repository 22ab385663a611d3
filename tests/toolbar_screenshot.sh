#!/bin/sh
# Photographs the real program's toolbar on a virtual X server under the
# desktop's palette (light) or the program's dark one, with Qt's Fusion
# style, on a copy of a saved game, and checks on the picture that each
# button looks as enabled or disabled as it is (kvscreenshotcheck --toolbar).
# The toolbar, cut from the picture, is kept as toolbar_<palette>.png in the
# working folder, without time or other metadata.
# Usage: toolbar_screenshot.sh <karvath-edit> <kvscreenshotcheck> <saved-game folder> light|dark
. "$(dirname "$0")/testlib.sh"
program=$1
checker=$2
example=$3
scheme=$4
title="savevars.dat - Karvath Editor"
case "$scheme" in
light) unset KARVATH_EDIT_PALETTE ;;
dark) export KARVATH_EDIT_PALETTE=dark ;;
*) echo "unknown palette: $scheme" >&2; exit 2 ;;
esac
toolbar="$PWD/toolbar_$scheme.png"

cp -r "$example" "$work/game"
cp -r "$example" "$work/checked"
start_desktop

start_program "$program" -style Fusion "$work/game/savevars.dat"
wait_for_window "$title"
photograph_screen "$work/screen.png"
window_geometry "$title"
"$checker" -style Fusion --toolbar "$work/screen.png" "$win_x" "$win_y" "$win_width" "$win_height" \
    "$work/checked/savevars.dat" "$work/toolbar.png"
convert "$work/toolbar.png" -strip "$toolbar"
echo "the toolbar under the $scheme palette: $toolbar"
