# The virtual X server of the tests that run the real program; sourced by
# testlib.sh, whose start_desktop starts it with the rest of the program's
# surroundings and whose cleanup ends it.

# Starts the server and points DISPLAY at it. The server picks a free display
# itself and reports it, so several test runs at once never race for the same
# one. It must not reset when its last client leaves (a program that ended,
# one xwininfo or xdotool call): a program connecting during the reset is
# turned away.
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    track $xvfb
    tries=0
    while [ ! -s "$work/display" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
            cat "$work/xvfb.log" >&2
            fail "the virtual X server did not start"
        fi
        sleep 0.1
    done
    export DISPLAY=":$(cat "$work/display")"
}

# Waits until a window titled $1 is shown; fails when the program `pid` ends
# first or after a minute.
wait_for_window() {
    tries=0
    until xwininfo -name "$1" 2>/dev/null | grep -q "Map State: IsViewable"; do
        tries=$((tries + 1))
        if [ $tries -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "windows:" >&2
            xwininfo -root -tree >&2 || true
            fail "no window titled \"$1\" was shown"
        fi
        sleep 0.2
    done
}
