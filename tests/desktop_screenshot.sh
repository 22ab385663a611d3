#!/bin/sh
# Photographs the real program under a dark palette on a virtual X server and
# checks on the picture that the character form is readable: the program runs
# with Qt's Fusion style and KARVATH_EDIT_PALETTE=dark on a copy of a saved
# game; the whole screen is grabbed with ImageMagick's import once the window
# has settled, and kvscreenshotcheck measures every field and label on it.
# The picture is kept as dark_screenshot.png in the working folder.
# Usage: desktop_screenshot.sh <karvath-edit> <kvscreenshotcheck> <saved-game folder>
set -eu
program=$1
checker=$2
example=$3
title="savevars.dat - Karvath Editor"
shot="$PWD/dark_screenshot.png"

work=$(mktemp -d)
xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cp -r "$example" "$work/game"
cp -r "$example" "$work/checked"
mkdir "$work/config"

# The server picks a free display itself and reports it, so several test
# runs at once never race for the same one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "the virtual X server did not start" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done

export DISPLAY=":$(cat "$work/display")"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work"
export QT_QPA_PLATFORM=xcb
export KARVATH_EDIT_PALETTE=dark

"$program" -style Fusion "$work/game/savevars.dat" &
pid=$!
tries=0
until xwininfo -name "$title" 2>/dev/null | grep -q "Map State: IsViewable"; do
    tries=$((tries + 1))
    if [ $tries -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "no window titled \"$title\" was shown" >&2
        exit 1
    fi
    sleep 0.2
done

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
    if [ $tries -gt 30 ]; then
        echo "the screen never settled" >&2
        exit 1
    fi
done
cp "$work/a.png" "$shot"

info=$(xwininfo -name "$title")
field() { echo "$info" | sed -n "s/^ *$1: *//p"; }
x=$(field "Absolute upper-left X")
y=$(field "Absolute upper-left Y")
width=$(field "Width")
height=$(field "Height")
echo "window at $x,$y, ${width}x$height; picture in $shot"

"$checker" -style Fusion "$shot" "$x" "$y" "$width" "$height" "$work/checked/savevars.dat"
