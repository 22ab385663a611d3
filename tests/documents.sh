#!/bin/sh
# What the README and karvath-edit(1) tell a user, checked against the
# program where a user would act on it:
# - the settings file is where each says: the real program, run as a user
#   runs it (once with only a home folder, once with XDG_CONFIG_HOME set),
#   writes the recent-file list into the very file each names;
# - the manual page documents no test hook: KARVATH_EDIT_UI_LOG is for the
#   tests, and told of in CONTRIBUTING.md.
#   documents.sh <karvath-edit> <source folder> <saved-game folder>
. "$(dirname "$0")/testlib.sh"
program=$1
src=$2
example=$3

failed=0
problem() {
    echo "$*"
    failed=1
}

cp -r "$example" "$work/game"
game="$work/game/savevars.dat"
start_session_bus
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_STATE_HOME="$work/state"
export QT_QPA_PLATFORM=offscreen

# settings_at <document> <file it names, with the home or config folder in
# place> <environment...>: opens the saved game as a user would (-p opens
# it and ends, the file at the top of the recent-file list) and looks for it
# there.
settings_at() {
    document=$1
    file=$2
    shift 2
    env "$@" "$program" -p "$game" || problem "karvath-edit -p $game ended with status $?"
    if [ ! -f "$file" ]; then
        problem "$document names the settings file $file, but the program wrote:"
        find "$work/home" "$work/config" -type f
    elif ! grep -qxF "File1=$game" "$file"; then
        problem "$file does not list the saved game opened:"
        cat "$file"
    fi
}
mkdir -p "$work/home" "$work/config"

# The README, for a user without XDG_CONFIG_HOME: a path under ~/.config.
readme=$(grep -o '`~/\.config/[^`]*\.conf`' "$src/README.md" | head -n 1 | tr -d '`')
if [ -z "$readme" ]; then
    problem "the README names no settings file under ~/.config"
else
    settings_at README.md "$work/home/${readme#\~/}" -u XDG_CONFIG_HOME HOME="$work/home"
fi

# The manual page's FILES: a path under $XDG_CONFIG_HOME, set here to a
# folder outside the home folder.
page=$(sed -n 's/^\.I \$XDG_CONFIG_HOME\/\(.*\.conf\)$/\1/p' "$src/dist/karvath-edit.1" | head -n 1)
if [ -z "$page" ]; then
    problem "karvath-edit(1) names no settings file under \$XDG_CONFIG_HOME"
else
    settings_at karvath-edit.1 "$work/config/$page" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
fi

# The test hook: in CONTRIBUTING.md, not in the manual page.
if grep -q KARVATH_EDIT_UI_LOG "$src/dist/karvath-edit.1"; then
    problem "karvath-edit(1) documents the tests' KARVATH_EDIT_UI_LOG"
fi
grep -q KARVATH_EDIT_UI_LOG "$src/CONTRIBUTING.md" || problem "CONTRIBUTING.md does not tell of KARVATH_EDIT_UI_LOG"

[ "$failed" -eq 0 ] || fail "the documents and the program disagree (above)"
echo "the settings file is where the README and karvath-edit(1) say; the manual page names no test hook"
