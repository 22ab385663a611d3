# Shared by the tests that run the real program on a virtual X server.
# Source it with `work` set to a fresh folder of the test's own. It removes
# that folder, the server and the program started as `pid` when the test ends.

xvfb=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts the server and points the program's display, settings, state and
# runtime folders at this run's own. The server picks a free display itself
# and reports it, so several test runs at once never race for the same one.
# It must not reset when its last client leaves (a program that ended, one
# xwininfo or xdotool call): a program connecting during the reset is
# turned away.
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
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
    mkdir -p "$work/config"
    export DISPLAY=":$(cat "$work/display")"
    export XDG_CONFIG_HOME="$work/config"
    export XDG_STATE_HOME="$work/state"
    export XDG_RUNTIME_DIR="$work"
    export QT_QPA_PLATFORM=xcb
}

# Waits until a window titled $1 is shown; fails when the program `pid` ends
# first or after a minute.
wait_for_window() {
    tries=0
    until xwininfo -name "$1" 2>/dev/null | grep -q "Map State: IsViewable"; do
        tries=$((tries + 1))
        if [ $tries -gt 300 ] || ! kill -0 "$pid" 2>/dev/null; then
            echo "no window titled \"$1\" was shown; windows:" >&2
            xwininfo -root -tree >&2 || true
            return 1
        fi
        sleep 0.2
    done
}
