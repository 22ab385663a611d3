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

# Painting is over when two pictures in a row are the same.
import -window root "$work/a.png"
tries=0
while :; do
    sleep 0.3
    import -window root "$work/b.png"
    if cmp -s "$work/a.png" "$work/b.png"; then
        break
    fi
    mv "$work/b.png" "$work/a.png"
    tries=$((tries + 1))
    [ $tries -le 30 ] || fail "the screen never settled"
done
cp "$work/a.png" "$shot"

info=$(xwininfo -name "$title")
field() { echo "$info" | sed -n "s/^ *$1: *//p"; }
x=$(field "Absolute upper-left X")
y=$(field "Absolute upper-left Y")
width=$(field "Width")
height=$(field "Height")
echo "window at $x,$y, ${width}x$height; picture in $shot, the window alone in $window"
convert "$shot" -crop "${width}x$height+$x+$y" +repage -strip "$window"

"$checker" -style Fusion "$shot" "$x" "$y" "$width" "$height" "$work/checked/savevars.dat"
