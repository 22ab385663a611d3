#!/bin/sh
# The backup before a save, in the real program on a virtual X server with
# real key presses: Ctrl+S keeps a backup in the state folder; with the
# setting at 0 it keeps none; when the backup cannot be made the question
# comes up, Return (No, the default) writes nothing, and Alt+Y saves anyway.
# Given karvath-save too, the tool follows the same setting and finds the
# window's backups where the window keeps them.
# Usage: backup_prompt.sh <karvath-edit> <saved-game folder> [<karvath-save>]
. "$(dirname "$0")/testlib.sh"
program=$1
example=$2
tool=${3:-}
title="savevars.dat - Karvath Editor"

cp -r "$example" "$work/game"
vars="$work/game/savevars.dat"
start_desktop
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Karvath Editor.conf"

inode() {
    stat -c %i "$vars"
}

backups() {
    find "$XDG_STATE_HOME" -name '*.kvbackup' 2>/dev/null | wc -l
}

start_editor() {
    start_program "$program" "$vars"
    wait_for_window "$title"
    focus_window "$title"
}

# The message box is the one shown window titled with the program's name
# alone.
box_shown() {
    window_shown "Karvath Editor"
}

# Backups off: the save writes the files, and no backup.
mkdir -p "$(dirname "$settings")"
printf '[Settings]\nKeepBackups=0\n' >"$settings"
start_editor
before=$(inode)
xdotool key ctrl+s
wait_until '[ "$(inode)" != "$before" ]'
[ "$(backups)" -eq 0 ] && [ ! -e "$XDG_STATE_HOME/karvath-edit/backups" ] || fail "backups are off, yet the store was made"
stop_program
if [ -n "$tool" ]; then
    "$tool" set "$vars" luck=1 || fail "karvath-save set failed"
    [ "$(backups)" -eq 0 ] && [ ! -e "$XDG_STATE_HOME/karvath-edit/backups" ] || fail "backups are off, yet karvath-save made the store"
fi
echo "backups off: none made"

# The default: one backup, kept outside the game's folder.
rm -f "$settings"
cp "$vars" "$work/default-before.dat"
start_editor
before=$(inode)
xdotool key ctrl+s
wait_until '[ "$(inode)" != "$before" ]'
[ "$(backups)" -eq 1 ] || fail "expected one backup, found $(backups)"
[ "$(ls -A "$work/game" | wc -l)" -eq 2 ] || fail "something was left in the game's folder: $(ls -A "$work/game")"
stop_program
echo "default: one backup made"
if [ -n "$tool" ]; then
    "$tool" set "$vars" luck=2 || fail "karvath-save set failed"
    "$tool" backups "$vars" | awk 'NR > 1 { print $1 }' | grep -qx 1 ||
        fail "karvath-save backups does not list the window's backup"
    "$tool" restore "$vars" 1 || fail "karvath-save restore failed"
    cmp -s "$vars" "$work/default-before.dat" || fail "karvath-save restore did not put the window's backup back"
    echo "karvath-save: the window's backup listed and put back"
fi

# The backup cannot be made: a file stands where its folder belongs.
rm -rf "$XDG_STATE_HOME"
echo "not a folder" >"$XDG_STATE_HOME"
cp "$vars" "$work/before.dat"
start_editor
before=$(inode)
xdotool key ctrl+s
wait_until box_shown
xdotool key Return
wait_until '! box_shown'
sleep 0.5
[ "$(inode)" = "$before" ] && cmp -s "$vars" "$work/before.dat" || fail "No wrote the variables file"
echo "backup failed, No: nothing written"

focus_window "$title"
xdotool key ctrl+s
wait_until box_shown
xdotool key alt+y
wait_until '[ "$(inode)" != "$before" ]'
box_shown && fail "a box is still shown after Yes"
echo "backup failed, Yes: saved"
