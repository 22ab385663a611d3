# Shared by the tests written in shell; sourced first thing:
#
#     . "$(dirname "$0")/testlib.sh"        (from tests/cli: ../testlib.sh)
#
# It stops the test at the first failing command, makes the test's own
# folder `work`, and when the test ends (passed, failed, or ended by a
# signal, as ctest's timeout sends) ends every process the test started
# through it and removes `work`: no test leaves a process behind.
#
# For the real program it starts a desktop of the test's own
# (start_desktop: a virtual X server and a private session bus) and the
# program in it (start_program), and waits on what it shows.
set -eu
work=$(mktemp -d)

# The processes to end, newest first; `pid` is the program started last.
pid=""
started=""
track() {
    started="$1 $started"
}
# Forgets a process that has ended and been waited for: its number may be
# given to another process of the machine's before the test ends.
untrack() {
    rest=""
    for p in $started; do
        [ "$p" = "$1" ] || rest="$rest $p"
    done
    started=$rest
}

cleanup() {
    for p in $started; do
        kill "$p" 2>/dev/null || true
    done
    # A program under the sanitizers takes a moment to end; one that does
    # not end in five seconds is killed.
    tries=0
    for p in $started; do
        while kill -0 "$p" 2>/dev/null; do
            tries=$((tries + 1))
            [ $tries -le 50 ] || kill -KILL "$p" 2>/dev/null || true
            sleep 0.1
        done
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Tells what went wrong and ends the test. A test that has more to show
# defines fail_details, which is called first.
fail() {
    echo "FAIL: $*" >&2
    if command -v fail_details >/dev/null 2>&1; then
        fail_details >&2 || true
    fi
    exit 1
}

# How long a step may take, in tenths of a second: generous, for a loaded
# machine running the program under the sanitizers.
patience=300

# Runs the shell command $1 every 0.1 s until it succeeds; fails with $2
# (by default the command) when the patience runs out.
wait_until() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "${2:-timed out waiting for: $1}"
        sleep 0.1
    done
}

# Makes the program `$1`'s first write (pwrite64) to the file $2 kill it, as
# a crash in the middle of a save would: strace joins the program, which is
# up, and follows its main thread alone, where a save runs, so no thread or
# process it starts is traced and strace ends with it; -P: only calls on $2
# count. Sets `tracer`. Skips the test (exit 77) where strace is not
# installed or may not trace.
kill_at_first_write() {
    if ! command -v strace >/dev/null 2>&1; then
        echo "SKIP: strace is not installed"
        exit 77
    fi
    strace -qq -o /dev/null -p "$1" -P "$2" -e trace=pwrite64 -e inject=pwrite64:signal=SIGKILL:when=1 \
        2>"$work/strace.log" &
    tracer=$!
    track $tracer
    tries=0
    until [ "$(sed -n 's/^TracerPid:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)" = "$tracer" ]; do
        tries=$((tries + 1))
        if ! kill -0 "$tracer" 2>/dev/null; then
            kill -0 "$1" 2>/dev/null || fail "the program ended before strace joined it"
            cat "$work/strace.log"
            echo "SKIP: strace cannot trace here (ptrace not permitted)"
            exit 77
        fi
        [ $tries -le $patience ] || fail "strace did not join the program"
        sleep 0.1
    done
}

# Waits up to 10 s for the server `$2` to write its report into the file $1;
# fails with $4, after the server's log $3, when it ends or takes too long.
wait_for_report() {
    tries=0
    until [ -s "$1" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ] || ! kill -0 "$2" 2>/dev/null; then
            cat "$3" >&2
            fail "$4"
        fi
        sleep 0.1
    done
}

# Starts the server and points DISPLAY at it. The server picks a free display
# itself and reports it, so several test runs at once never race for the same
# one. It must not reset when its last client leaves (a program that ended,
# one xwininfo or xdotool call): a program connecting during the reset is
# turned away.
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    track $xvfb
    wait_for_report "$work/display" "$xvfb" "$work/xvfb.log" "the virtual X server did not start"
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

# A session bus of the test's own, on a socket in `work`, with nothing to
# activate: the program finds a bus as on a desktop, so its libraries never
# start one of their own (with dbus-x11 installed they would, through
# dbus-launch, and that bus would outlive the program), and the bus starts
# no service that could outlive the test. Where no dbus-daemon is
# installed, the program is told of no bus at all.
start_session_bus() {
    if ! command -v dbus-daemon >/dev/null 2>&1; then
        echo "dbus-daemon is not installed: the program runs without a session bus"
        export DBUS_SESSION_BUS_ADDRESS=disabled:
        return
    fi
    cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile --print-address=3 \
        3>"$work/bus" 2>"$work/bus.log" &
    track $!
    bus=$!
    wait_for_report "$work/bus" "$bus" "$work/bus.log" "the private session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# The program's surroundings, all in `work`: a virtual X server, a private
# session bus, and its own settings, state, cache, home and runtime folders.
start_desktop() {
    start_virtual_display
    start_session_bus
    mkdir -p "$work/config"
    export XDG_CONFIG_HOME="$work/config"
    export XDG_STATE_HOME="$work/state"
    # The places of saved games are looked for in the home and kept in the
    # cache folder: the test's own, never the machine's.
    export HOME="$work/home" XDG_CACHE_HOME="$work/cache" KARVATH_MEDIA_ROOTS=
    mkdir -p "$HOME"
    export XDG_RUNTIME_DIR="$work"
    export QT_QPA_PLATFORM=xcb
}

# Starts a command ($@) in the background as `pid`, ended with the test.
start_program() {
    "$@" &
    pid=$!
    track $pid
}

# Waits until the program `pid` has ended by itself, and fails unless it
# ended with status 0 (with any status when $1 is "any").
expect_program_ended() {
    wait_until '! kill -0 "$pid" 2>/dev/null' "the program is still running"
    if [ "${1:-}" = any ]; then
        wait "$pid" || true
    else
        wait "$pid" || fail "the program ended with status $?"
    fi
    untrack "$pid"
    pid=""
}

# Ends the program `pid` and waits until it has gone.
stop_program() {
    kill "$pid"
    wait "$pid" || true
    untrack "$pid"
    pid=""
}

# The shown windows titled exactly $1, newest last (Qt's hidden leader
# window bears the program's name too, and is not shown).
shown_windows() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}
window_shown() {
    [ -n "$(shown_windows "$1")" ]
}

# Grabs the whole screen into the file $1 with ImageMagick's import once
# painting is over: when two pictures in a row are the same.
photograph_screen() {
    import -window root "$work/shot-a.png"
    tries=0
    while :; do
        sleep 0.3
        import -window root "$work/shot-b.png"
        if cmp -s "$work/shot-a.png" "$work/shot-b.png"; then
            break
        fi
        mv "$work/shot-b.png" "$work/shot-a.png"
        tries=$((tries + 1))
        [ $tries -le 30 ] || fail "the screen never settled"
    done
    cp "$work/shot-a.png" "$1"
}

# Where the shown window titled $1 is: sets win_x, win_y, win_width and
# win_height.
window_geometry() {
    info=$(xwininfo -name "$1")
    win_x=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    win_y=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    win_width=$(echo "$info" | sed -n 's/^ *Width: *//p')
    win_height=$(echo "$info" | sed -n 's/^ *Height: *//p')
}

# Gives the newest shown window titled $1 the keyboard: without a window
# manager nobody else does, when the program starts or a box closes.
focus_window() {
    xdotool windowfocus --sync "$(shown_windows "$1" | tail -n 1)"
}
