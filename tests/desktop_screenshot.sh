#!/bin/sh
# Photographs the real program under a dark palette on a virtual X server and
# checks on the picture that the character form is readable: the program runs
# with Qt's Fusion style and KARVATH_EDIT_PALETTE=dark on a copy of a saved
# game; the whole screen is grabbed with ImageMagick's import once the window
# has settled, and kvscreenshotcheck measures every field and label on it.
# The picture is kept as dark_screenshot.png in the working folder, and the
# window alone, cut from it, as dark_window.png (`make screenshot` makes
# that the README's picture). It holds no time or other metadata, so the
# same window gives the same file.
# Usage: desktop_screenshot.sh <karvath-edit> <kvscreenshotcheck> <saved-game folder>
. "$(dirname "$0")/testlib.sh"
program=$1
checker=$2
example=$3
title="savevars.dat - Karvath Editor"
shot="$PWD/dark_screenshot.png"
window="$PWD/dark_window.png"

cp -r "$example" "$work/game"
cp -r "$example" "$work/checked"
start_desktop
export KARVATH_EDIT_PALETTE=dark

start_program "$program" -style Fusion "$work/game/savevars.dat"
wait_for_window "$title"

photograph_screen "$shot"
window_geometry "$title"
echo "window at $win_x,$win_y, ${win_width}x$win_height; picture in $shot, the window alone in $window"
convert "$shot" -crop "${win_width}x$win_height+$win_x+$win_y" +repage -strip "$window"

"$checker" -style Fusion "$shot" "$win_x" "$win_y" "$win_width" "$win_height" "$work/checked/savevars.dat"
