#!/bin/sh
# Reads the real program's accessibility tree as a screen reader does, over
# AT-SPI: the program runs on a virtual X server with a private session bus,
# at-spi2-core's bus launcher gives it an accessibility bus and the registry
# runs on that bus; atspitree.py reads the tree from there. The character
# form reads each label, then its field, the fields in tab order; a menu
# item's name is its text without the mnemonic and the key, and the key is
# its key binding; every toolbar button has a description.
#
# Skipped (exit 77) where AT-SPI cannot run: no dbus-daemon, no at-spi2-core,
# or no Python with the AT-SPI bindings (gir1.2-atspi-2.0).
#
# With "bar" last (and atspibar.py as the reader), the game saves while the
# program runs, and the message bar that tells of it must be in the tree as
# an alert with its text, and announced when it shows.
# Usage: accessibility.sh <karvath-edit> <atspitree.py|atspibar.py> <saved-game folder> [bar]
. "$(dirname "$0")/testlib.sh"
program=$1
reader=$2
example=$3
what=${4:-tree}
title="savevars.dat - Karvath Editor"

skip() {
    echo "SKIP: $*"
    exit 77
}

launcher=""
registry=""
for dir in /usr/libexec /usr/lib/at-spi2-core; do
    [ -x "$dir/at-spi-bus-launcher" ] && launcher="$dir/at-spi-bus-launcher"
    [ -x "$dir/at-spi2-registryd" ] && registry="$dir/at-spi2-registryd"
done
[ -n "$launcher" ] && [ -n "$registry" ] || skip "at-spi2-core (at-spi-bus-launcher, at-spi2-registryd) is not installed"
command -v dbus-daemon >/dev/null 2>&1 || skip "dbus-daemon is not installed"
python=""
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[ -n "$python" ] || skip "no python3 with the AT-SPI bindings (gir1.2-atspi-2.0, python3-gi)"

cp -r "$example" "$work/game"
start_desktop
# The launcher would read its settings through dconf, which is not there;
# an accessibility bus of the machine's must not be found.
export GSETTINGS_BACKEND=memory
unset AT_SPI_BUS_ADDRESS

fail_details() {
    echo "--- the bus launcher:"
    tail -n 10 "$work/launcher.log" || true
    echo "--- the registry:"
    tail -n 10 "$work/registry.log" || true
    echo "--- the program's standard error:"
    tail -n 20 "$work/stderr" || true
}

# The launcher starts the accessibility bus as its child, and reaps it when
# it ends; ended first, the launcher could leave it behind. So the bus is
# ended first, and the launcher then ends by itself.
stop_accessibility_bus() {
    if [ -n "$launcher_pid" ] && kill -0 "$launcher_pid" 2>/dev/null; then
        for child in $(pgrep -P "$launcher_pid"); do
            kill "$child" 2>/dev/null || true
        done
        tries=0
        while kill -0 "$launcher_pid" 2>/dev/null && [ $tries -lt 50 ]; do
            tries=$((tries + 1))
            sleep 0.1
        done
    fi
    cleanup
}
launcher_pid=""
trap stop_accessibility_bus EXIT

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!
track $launcher_pid
# Whether the name $2 has an owner on the bus at the address $1.
has_owner() {
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:"$2" \
        2>/dev/null | grep -q "boolean true"
}
wait_until 'has_owner "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus' "the bus launcher did not start"
a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
[ -n "$a11y" ] || fail "the bus launcher gave no accessibility bus"

# The registry of our own, started before anything asks for it: started by
# the bus, it would not be the test's to end.
AT_SPI_BUS_ADDRESS=$a11y "$registry" >"$work/registry.log" 2>&1 &
track $!
wait_until 'has_owner "$a11y" org.a11y.atspi.Registry' "the accessibility registry did not start"

# The program finds the bus as on a desktop, through the session bus: given
# it by AT_SPI_BUS_ADDRESS, Qt 6.4 connects to it but never registers.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$program" "$work/game/savevars.dat" 2>"$work/stderr"
wait_for_window "$title"

# The game's save of Strength 57 in place, into both files (Strength's
# copies: 32 and 64, tree 101 and 133).
game_saves() {
    for at in 32 64; do
        printf '\071' | dd of="$work/game/savevars.dat" bs=1 seek=$at conv=notrunc status=none
    done
    for at in 101 133; do
        printf '\071' | dd of="$work/game/savetree.dat" bs=1 seek=$at conv=notrunc status=none
    done
}

if [ "$what" = bar ]; then
    AT_SPI_BUS_ADDRESS=$a11y "$python" "$reader" "$pid" 60 "$work/listening" >"$work/bar" &
    listener=$!
    track $listener
    wait_until '[ -e "$work/listening" ] || ! kill -0 $listener 2>/dev/null' "the reader never found the program"
    [ -e "$work/listening" ] || fail "the program never showed on the accessibility bus"
    game_saves
    wait "$listener" || fail "the message bar was not found as an alert, or not announced"
    untrack "$listener"
    text=$(printf 'The saved game was changed on disk: Strength 55 \342\206\222 57.')
    cat "$work/bar"
    for kind in bar announced; do
        grep -q -x -E "$kind: (alert|notification) .*" "$work/bar" || fail "$kind: not an alert or a notification"
        [ "$(sed -n "s/^$kind: [a-z]* //p" "$work/bar")" = "$text" ] || fail "$kind: the text is not \"$text\""
    done
    echo "passed: the message bar is an alert, announced"
    exit 0
fi

AT_SPI_BUS_ADDRESS=$a11y "$python" "$reader" "$pid" 60 >"$work/tree" || fail "the accessibility tree could not be read"

cat >"$work/expected" <<'TREE'
form: label Character Name:
form: text Character Name:
form: label Strength:
form: text Strength:
form: label Integrity:
form: text Integrity:
form: label Will Power:
form: text Will Power:
form: label Agility:
form: text Agility:
form: label End:
form: text End:
form: label Personality:
form: text Personality:
form: label Speed
form: text Speed
form: label Luck:
form: text Luck:
menu: File/Open... [Ctrl+O]
menu: File/Saved Games... [Alt+G]
menu: File/Save [Ctrl+S]
menu: File/Backups... [Alt+B]
menu: File/Recent File []
menu: File/Exit [Ctrl+Q]
menu: Edit/Undo [Ctrl+Z]
menu: Edit/Cut [Ctrl+X]
menu: Edit/Copy [Ctrl+C]
menu: Edit/Paste [Ctrl+V]
menu: View/Toolbar [Alt+T]
menu: View/Status Bar [Alt+S]
menu: Help/About Karvath Editor... [Alt+A]
button: New (New)
button: Open (Open)
button: Save (Save)
button: Cut (Cut)
button: Copy (Copy)
button: Paste (Paste)
button: Print (Print)
button: About Karvath Editor (About Karvath Editor)
TREE
diff -u "$work/expected" "$work/tree" || fail "the accessibility tree differs from what a screen reader should read"
echo "passed: the accessibility tree"
