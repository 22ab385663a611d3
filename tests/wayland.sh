#!/bin/sh
# The window on a Wayland desktop, natively: the real program, with no X
# display to fall back on and Qt told to use Wayland alone, under a headless
# Wayland compositor (weston) of the test's own, must show the saved game's
# name and eight values as karvath-save reads them. Fails where Qt's Wayland
# platform plugin (qt6-wayland, which the package recommends) is missing.
#   wayland.sh <karvath-edit> <karvath-save> <saved-game folder>
. "$(dirname "$0")/testlib.sh"
. "$(dirname "$0")/uilog.sh"
program=$1
tool=$2
example=$3

command -v weston >/dev/null 2>&1 || fail "weston is not installed (tools/install-deps test installs it)"

cp -r "$example" "$work/game"
game="$work/game/savevars.dat"

# The compositor's socket, and the program's runtime files, in a folder of
# the test's own that only its owner may enter, as a login's is.
runtime="$work/runtime"
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
export XDG_CONFIG_HOME="$work/config"
export XDG_STATE_HOME="$work/state"

# The kiosk shell starts no helper programs of its own (the desktop shell
# starts a panel, and the input method an on-screen keyboard), so the
# compositor is the one process to end; the pixman renderer draws what the
# program hands it, as a screen would.
cat >"$work/weston.ini" <<EOF
[core]
shell=kiosk-shell.so
[input-method]
path=
EOF
weston --backend=headless-backend.so --use-pixman --socket=wayland-kv \
    --config="$work/weston.ini" --log="$work/weston.log" >/dev/null 2>&1 &
compositor=$!
track $compositor
wait_until '[ -S "$runtime/wayland-kv" ] || ! kill -0 $compositor 2>/dev/null'
[ -S "$runtime/wayland-kv" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }

start_session_bus
unset DISPLAY
export WAYLAND_DISPLAY=wayland-kv
export QT_QPA_PLATFORM=wayland

start_program "$program" "$game" 2>"$work/stderr"
# Fields are painted only once the compositor shows the window; a program
# that finds no Wayland plugin ends at once.
wait_until 'has_prefix "field IDC_NAME: " || ! kill -0 $pid 2>/dev/null'
kill -0 $pid 2>/dev/null || fail "the program ended without showing its window on Wayland"

# What the window should show, from the command-line tool: a field's name is
# IDC_ and the attribute's key in capitals (willPower: IDC_WILLPOWER).
"$tool" show --json "$game" >"$work/shown.json"
python3 - "$work/shown.json" >"$work/fields" <<'PY'
import json, sys
shown = json.load(open(sys.argv[1]))
print("field IDC_NAME: " + shown["name"])
for key, attribute in shown["attributes"].items():
    print("field IDC_%s: %d" % (key.upper(), attribute["value"]))
PY
[ "$(wc -l <"$work/fields")" -eq 9 ] || fail "karvath-save showed no name and eight values: $(cat "$work/shown.json")"
while IFS= read -r line; do
    expect "${line%%: *}" "${line#*: }"
done <"$work/fields"

stop_program
