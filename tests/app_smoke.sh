#!/bin/sh
# Runs the real program on a virtual X server with a copy of a saved game and
# waits for its main window to be shown with the file's name in the caption.
# Usage: app_smoke.sh <karvath-edit> <saved-game folder>
set -eu
program=$1
example=$2
title="savevars.dat - Karvath Editor"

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

# The program's settings go to a folder of this run's own, and the display is
# the virtual one, not the offscreen platform the other tests use.
export DISPLAY=":$(cat "$work/display")"
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work"
export QT_QPA_PLATFORM=xcb

"$program" "$work/game/savevars.dat" &
pid=$!
tries=0
while [ $tries -lt 300 ]; do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended before its window was shown" >&2
        exit 1
    fi
    if xwininfo -name "$title" 2>/dev/null | grep -q "Map State: IsViewable"; then
        echo "shown: $title"
        exit 0
    fi
    tries=$((tries + 1))
    sleep 0.2
done
echo "no window titled \"$title\" was shown; windows:" >&2
xwininfo -root -tree >&2 || true
exit 1
