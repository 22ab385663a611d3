# The real program's UI read-out (app/uiprobe.h), for the tests that drive
# it with real X input; sourced after testlib.sh:
#
#     . "$(dirname "$0")/uilog.sh"
#
# Points KARVATH_EDIT_UI_LOG at the test's own log and gives the steps a
# test is written in: waiting for what the program shows (expect,
# expect_line, expect_window), finding where a part of it is (place) and
# acting there as a person does (point, click, key, retype). A test sets
# `program` and, before start_editor, `window_title`.
log="$work/ui.log"
: > "$log"
export KARVATH_EDIT_UI_LOG="$log"

fail_details() {
    echo "--- what the program showed (last lines):"
    grep -v '^at ' "$log" | tail -n 25 || true
    echo "--- its standard error:"
    tail -n 20 "$work/stderr" || true
}

# The text after "$1: " on the last line that starts so; empty if none.
last() {
    awk -v p="$1: " 'index($0, p) == 1 { v = substr($0, length(p) + 1) } END { print v }' "$log"
}

# Waits until the last "$1" line reads "$2".
expect() {
    tries=0
    while [ "$(last "$1")" != "$2" ]; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "$1 should read \"$2\", reads \"$(last "$1")\""
        sleep 0.1
    done
    echo "ok: $1: $2"
}

# Waits until the line $1 has been written since the last mark.
expect_line() {
    tries=0
    until tail -n +"$((marked + 1))" "$log" | awk -v l="$1" '$0 == l { found = 1 } END { exit !found }'; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "no line \"$1\""
        sleep 0.1
    done
    echo "ok: $1"
}

marked=0
mark() { marked=$(wc -l < "$log"); }

# Fails when a line starting with $1 was written since the last mark; call it
# after giving the program time to do what it should not.
expect_no_line() {
    if tail -n +"$((marked + 1))" "$log" | grep -q -F -- "$1"; then
        fail "unexpected \"$1\""
    fi
    echo "ok: no $1"
}

# Screen position of a place the read-out names (waits for it to be written).
place() {
    tries=0
    until has_prefix "at $1: "; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "the program never said where \"$1\" is"
        sleep 0.1
    done
    last "at $1"
}
has_prefix() {
    awk -v p="$1" 'index($0, p) == 1 { found = 1 } END { exit !found }' "$log"
}

# Moves the pointer and waits until it is there; xdotool's own wait never
# ends when the pointer is there already.
move_to() {
    [ "$(xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/')" = "$1 $2" ] && return 0
    xdotool mousemove --sync "$1" "$2"
}
point() { move_to $(place "$1"); }
click() { point "$1" && xdotool click 1; }
key() { xdotool key "$@"; }

start_editor() {
    : > "$log"
    marked=0
    start_program "$program" "$@" 2>"$work/stderr"
    wait_for_window "$window_title"
    place "main/title File" > /dev/null
}

# The shown window titled $1.
window_id() {
    shown_windows "$1" | head -n 1
}

# Waits until the window $1 is shown with the text $2 and has the keyboard:
# a person sees it before pressing a key, and without a window manager the
# program hands it the keyboard itself, a moment after it appears.
expect_window() {
    expect_line "window $1: ${2:-}"
    tries=0
    until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(window_id "$1")" ]; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "the window \"$1\" never had the keyboard"
        sleep 0.1
    done
}

click_window_centre() {
    info=$(xwininfo -name "$1")
    field() { echo "$info" | sed -n "s/^ *$1: *//p"; }
    move_to $(($(field "Absolute upper-left X") + $(field Width) / 2)) $(($(field "Absolute upper-left Y") + $(field Height) / 2))
    xdotool click 1
}

# Replaces a field's text as a person does: click, select all, type.
retype() {
    click "main/field $1"
    expect focus "$1"
    key ctrl+a
    xdotool type "$2"
    expect "field $1" "$2"
}

