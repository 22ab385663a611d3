#!/bin/sh
# Drives the real program on a virtual X server with real X input (xdotool:
# pointer moves, clicks, key presses) and reads what it shows from its UI
# read-out (KARVATH_EDIT_UI_LOG, see app/uiprobe.h): the message pane, the
# tooltips, the fields, the windows it opens, and where its menus, buttons
# and fields are on the screen. Each case is one test.
#
# Usage: realinput.sh <karvath-edit> <kvwmclose> <saved-game folder> <case> [<karvath-save>]
# Cases: menu_prompts, toolbar_prompts, accelerators, close_question, window_width, empty_window_save,
#        saved_games, saved_games_deep, backups_dialog and long_status (which
#        take karvath-save too),
#        watch_in_place, watch_unsaved, watch_tree_and_folder, watch_polling,
#        watch_own_restore (which takes karvath-save too), watch_own_recovery
. "$(dirname "$0")/testlib.sh"
program=$1
wmclose=$2
example=$3
case=$4
tool=${5:-}
title="savevars.dat - Karvath Editor"
# The caption while the form holds unsaved changes, and as a pattern for
# the window searches (which take patterns).
modified_title="savevars.dat* - Karvath Editor"
modified_title_pattern="savevars\\.dat\\* - Karvath Editor"

cp -r "$example" "$work/game"
game="$work/game/savevars.dat"
start_desktop
. "$(dirname "$0")/uilog.sh"

# Every menu item's prompt as the highlight moves, by keys and by pointer,
# disabled items too; separators and popup titles empty the pane; leaving
# the menus brings "Ready" back, and the pointer merely passing over the
# menu bar changes nothing.
case_menu_prompts() {
    window_title=$title
    start_editor "$game"
    expect pane "Ready"

    mark
    point "main/title Edit"
    sleep 1
    expect_no_line "pane: "

    click "main/title File"
    expect pane ""
    key Down
    expect pane "Open an existing document"
    key Down
    expect pane "List the saved games in a folder and open one"
    key Down
    expect pane "Save the active document"
    key Down
    expect pane "Show the backups of this saved game and put one back"
    key Down
    expect pane "Open this document"
    key Down
    expect pane "Quit the application; prompts to save documents"
    # The next popup opens with its first item, disabled Undo, highlighted.
    key Right
    expect pane "Undo the last action"
    key Down
    expect pane "Cut the selection and put it on the Clipboard"

    point "menu/Edit/Copy"
    expect pane "Copy the selection and put it on the Clipboard"
    point "menu/Edit/separator 1"
    expect pane ""
    point "menu/Edit/Undo"
    expect pane "Undo the last action"
    point "main/title View"
    expect pane ""
    point "menu/View/Toolbar"
    expect pane "Show or hide the toolbar"
    # Off the menu the pointer highlights nothing; the keys still move.
    move_to 900 900
    expect pane ""
    key Down
    expect pane "Show or hide the toolbar"

    # Escape goes back to the highlighted title, a second one leaves the menus.
    key Escape
    expect pane ""
    key Escape
    expect pane "Ready"

    key alt+h
    expect pane "Display program information, version number and copyright"
    # A click outside closes the menus.
    click "main/field IDC_NAME"
    expect pane "Ready"
}

# The window's width as the X server has it.
window_width() {
    xwininfo -id "$(window_id "$1")" | sed -n 's/^ *Width: *//p'
}

# The window keeps its width whatever prompt the pane shows: each menu
# opened by keys and by the pointer, the longest prompts included.
case_window_width() {
    window_title=$title
    start_editor "$game"
    expect pane "Ready"
    # No window manager gives the window the keyboard: a click does.
    click "main/field IDC_LUCK"
    expect focus IDC_LUCK
    width=$(window_width "$title")
    [ -n "$width" ] || fail "the window's width cannot be read"
    same_width() {
        sleep 0.3
        now=$(window_width "$title")
        [ "$now" = "$width" ] || fail "the window is $now pixels wide after $1, $width before"
    }

    for title_key in alt+f alt+e alt+v alt+h; do
        key "$title_key"
        key Down
        same_width "$title_key"
        key Escape Escape
        expect pane "Ready"
    done
    key alt+h
    expect pane "Display program information, version number and copyright"
    same_width "the Help menu's prompt"
    key Escape Escape
    expect pane "Ready"
    for menu in File Edit View Help; do
        click "main/title $menu"
        same_width "a click on $menu"
    done
    key Escape Escape
    same_width "leaving the menus"
}

# Resting on a button shows its prompt and its tooltip, disabled buttons
# too; Print has neither; leaving the toolbar brings "Ready" back.
case_toolbar_prompts() {
    window_title=$title
    start_editor "$game"
    click "main/field IDC_LUCK"
    expect pane "Ready"

    point "main/button New"
    expect pane "Create a new document"
    expect tooltip "New"
    point "main/button Print"
    expect pane ""
    mark
    sleep 1.5
    expect_no_line "tooltip: "
    point "main/button About Karvath Editor"
    expect pane "Display program information, version number and copyright"
    expect tooltip "About Karvath Editor"
    point "main/button Open"
    expect pane "Open an existing document"
    expect tooltip "Open"

    point "main/field IDC_LUCK"
    expect pane "Ready"
}

# The key table answers before any field, in a field and outside one; keys
# whose commands are unavailable are left to the field's own editing.
case_accelerators() {
    # Outside a field: the untitled window shows none.
    window_title="Untitled - Karvath Editor"
    start_editor
    click_window_centre "$window_title"
    key ctrl+o
    expect_window "Open Karvath Save Game"
    key Escape
    expect_line "window-closed Open Karvath Save Game"
    key ctrl+s
    expect_window "Save As"
    key Escape
    expect_line "window-closed Save As"
    # No window manager gives the keyboard back: a click does.
    click_window_centre "$window_title"
    key alt+f x
    expect_program_ended

    # In a field.
    window_title=$title
    start_editor "$game"
    retype IDC_STRENGTH 77
    mark
    key ctrl+o
    expect_window "Open Karvath Save Game"
    key Escape
    expect_line "window-closed Open Karvath Save Game"

    # Copy and paste, undo, cut and paste by the other keys, and F6: all
    # edit the field or do nothing.
    click "main/field IDC_STRENGTH"
    key ctrl+a ctrl+c
    click "main/field IDC_LUCK"
    key ctrl+a ctrl+v
    expect "field IDC_LUCK" "77"
    key ctrl+z
    expect "field IDC_LUCK" "50"
    key ctrl+a shift+Delete
    expect "field IDC_LUCK" ""
    key shift+Insert
    expect "field IDC_LUCK" "50"
    key ctrl+a ctrl+x
    expect "field IDC_LUCK" ""
    key ctrl+v
    expect "field IDC_LUCK" "50"
    mark
    key F6 shift+F6
    sleep 0.5
    expect_no_line "window "
    expect_no_line "focus: "

    key ctrl+s
    key alt+f x
    expect_program_ended
    start_editor "$game"
    expect "field IDC_STRENGTH" "77"
    expect "field IDC_LUCK" "50"
}

# The window started without a file holds no saved game: Ctrl+S goes to
# Save As, and choosing an existing saved game's variables file (Yes to the
# dialog's own question) is refused, naming the file; nothing is written.
case_empty_window_save() {
    vars="$work/game/savevars.dat"
    cp "$vars" "$work/before"
    window_title="Untitled - Karvath Editor"
    start_editor
    click_window_centre "$window_title"
    key ctrl+s
    expect_window "Save As"
    key ctrl+a
    xdotool type --delay 10 "$vars"
    expect "field fileNameEdit" "$vars"
    mark
    # The dialog asks before it replaces a file, in a box titled like itself.
    # A Return that only closes the name's completion list is given again.
    question='window Save As: savevars.dat already exists.\nDo you want to replace it?'
    for attempt in 1 2 3 4 5; do
        key Return
        tries=0
        until tail -n +"$((marked + 1))" "$log" | grep -qxF -- "$question" || [ $tries -ge 20 ]; do
            tries=$((tries + 1))
            sleep 0.1
        done
        tail -n +"$((marked + 1))" "$log" | grep -qxF -- "$question" && break
    done
    tail -n +"$((marked + 1))" "$log" | grep -qxF -- "$question" || fail "no question before the file is replaced"
    # The box and the dialog share their title: the box, modal, has the
    # keyboard once it has its button.
    expect_line "focus: QPushButton"
    key y
    expect_window "Karvath Editor" "This window holds no saved game, so saving it would leave $vars empty.\\\\nNothing was written."
    key Return
    cmp -s "$vars" "$work/before" || fail "the saved game's variables file was written"
    expect_caption "$window_title"
}

# Closing with unsaved edits asks first, by the close button, by File, Exit
# with the pointer and with keys, and by Ctrl+Q: Cancel keeps the window, No
# closes without saving, Yes saves and closes. Without edits nothing is asked.
case_close_question() {
    window_title=$title
    question="Save changes to $game?"
    start_editor "$game"
    retype IDC_STRENGTH 12

    mark
    "$wmclose" "$(window_id "$modified_title_pattern")"
    expect_window "Karvath Editor" "$question"
    key Escape
    expect_line "window-closed Karvath Editor"
    kill -0 "$pid" || fail "the program ended on Cancel"

    mark
    click "main/title File"
    click "menu/File/Exit"
    expect_window "Karvath Editor" "$question"
    click "dialog/button No"
    expect_program_ended
    start_editor "$game"
    expect "field IDC_STRENGTH" "55"

    retype IDC_STRENGTH 13
    mark
    key alt+f x
    expect_window "Karvath Editor" "$question"
    key Return
    expect_program_ended
    start_editor "$game"
    expect "field IDC_STRENGTH" "13"

    retype IDC_STRENGTH 14
    mark
    key ctrl+q
    expect_window "Karvath Editor" "$question"
    key Escape
    expect_line "window-closed Karvath Editor"
    kill -0 "$pid" || fail "the program ended on Cancel after Ctrl+Q"
    mark
    key ctrl+q
    expect_window "Karvath Editor" "$question"
    key Return
    expect_program_ended
    start_editor "$game"
    expect "field IDC_STRENGTH" "14"

    mark
    key ctrl+q
    expect_program_ended
    expect_no_line "window Karvath Editor"
    start_editor "$game"

    mark
    "$wmclose" "$(window_id "$title")"
    expect_program_ended
    expect_no_line "window Karvath Editor"
}

# The rows the Backups dialog should show, as the read-out writes them: what
# `karvath-save show --json` says is on disk, then each backup `karvath-save
# backups --json` lists, its values that differ from the disk's marked with
# the way they lie from it and its name with a star; a damaged one with why.
expected_rows() {
    "$tool" show --json "$game" >"$work/disk.json"
    "$tool" backups --json "$game" >"$work/backups.json"
    python3 - "$work/disk.json" "$work/backups.json" <<'PY'
import json, sys
from datetime import datetime
keys = ["strength", "integrity", "willPower", "agility", "endurance", "personality", "speed", "luck"]
disk = json.load(open(sys.argv[1]))
listed = json.load(open(sys.argv[2]))["backups"]
now = [disk["attributes"][k]["value"] for k in keys]
rows = [["On disk now", "", disk["name"]] + [str(v) for v in now]]
for b in listed:
    if b["damaged"]:
        why = "(Backup %d is damaged and cannot be restored: %s.)" % (b["id"], b["damage"])
        rows.append([str(b["id"]), "Damaged", b["damage"]] + [""] * len(keys) + [why])
        continue
    made = datetime.fromisoformat(b["time"].replace("Z", "+00:00")).astimezone()
    # The C locale's short date and time, as the program runs under it.
    made = "%d %s" % (made.day, made.strftime("%b %Y %H:%M:%S"))
    name = b["name"] if b["name"] == disk["name"] else b["name"] + " *"
    cells = []
    for k, was in zip(keys, now):
        v = b["attributes"][k]
        cells.append(str(v) if v == was else "%d %s" % (v, "\u25b2" if v > was else "\u25bc"))
    rows.append([str(b["id"]), made, name] + cells)
for n, cells in enumerate(rows):
    print("list backupsList row %d: %s" % (n, " | ".join(cells)))
print("list backupsList rows: %d" % len(rows))
PY
}

# Waits until the dialog shows the rows expected_rows() gives.
expect_rows() {
    expected_rows >"$work/rows"
    while IFS= read -r line; do
        expect "${line%%: *}" "${line#*: }"
    done <"$work/rows"
}

# A byte of the variables file's copy in the backup $1, changed: only the
# check of the whole backup finds it.
damage_backup() {
    at=$(($(stat -c %s "$1") - 100))
    byte=$(od -An -tu1 -j "$at" -N1 "$1" | tr -d ' ')
    printf "\\$(printf %o $(((byte + 1) % 256)))" | dd of="$1" bs=1 seek="$at" conv=notrunc 2>/dev/null
}

# The Backups dialog, opened from the menu by keys and by the pointer: its
# rows and marks are those the tool reports; Alt+R puts the second-newest
# backup back, both files byte for byte (the tree file's block; the rest of
# it is left alone), the form shows it, and what was there becomes the
# newest backup; unsaved changes are asked about first (No, the default,
# changes nothing); a damaged backup cannot be restored; Return closes and
# never restores.
case_backups_dialog() {
    [ -n "$tool" ] || fail "backups_dialog needs karvath-save"
    # The window writes times in the locale's way: a locale known here.
    export LC_ALL=C.UTF-8
    window_title=$title
    dialog="Backups of game"
    tree="$work/game/savetree.dat"
    # Four backups through the tool, each of what the files held before
    # its change; the first of them damaged.
    n=0
    for change in luck=1 luck=2 strength=33 agility=44; do
        n=$((n + 1))
        cp "$game" "$work/vars.$n"
        cp "$tree" "$work/tree.$n"
        "$tool" set "$game" "$change" >/dev/null || fail "karvath-save set $change failed"
    done
    damage_backup "$(find "$XDG_STATE_HOME" -name 1.kvbackup)"
    # The game writes past the tree file's block meanwhile.
    printf GAME | dd of="$tree" bs=1 seek=900 conv=notrunc 2>/dev/null
    cp "$game" "$work/vars.before"
    cp "$tree" "$work/tree.before"

    start_editor "$game"
    click "main/field IDC_LUCK"
    expect focus IDC_LUCK
    mark
    key alt+f b
    expect_window "$dialog"
    expect focus backupsList
    expect_rows
    expect "list backupsList current" 1
    expect "label backupsChecking" ""

    # Backup 3, the second-newest, by Alt+R.
    key Down
    expect "list backupsList current" 2
    expect "button Restore" enabled
    key alt+r
    expect "field IDC_STRENGTH" 55
    expect "field IDC_LUCK" 2
    cmp -s "$game" "$work/vars.3" || fail "the variables file is not backup 3's"
    cmp -s -n 512 "$tree" "$work/tree.3" || fail "the tree file's block is not backup 3's"
    cmp -s -i 512 "$tree" "$work/tree.before" || fail "the tree file past its block changed"
    expect_rows
    "$tool" backups --json "$game" | python3 -c '
import json, sys
newest = json.load(sys.stdin)["backups"][0]
assert newest["id"] == 5, newest
assert [newest["attributes"][k] for k in ("strength", "agility", "luck")] == [33, 44, 2], newest
' || fail "the newest backup does not hold what the restore replaced"
    pane=$(last pane)
    case "$pane" in
    "Backup 3 from "*" is restored; what was on disk before is backup 5.") echo "ok: pane: $pane" ;;
    *) fail "the status bar reads \"$pane\"" ;;
    esac
    key Escape
    expect_line "window-closed $dialog"

    # Unsaved changes: the question, by the pointer this time.
    focus_window "$title"
    retype IDC_STRENGTH 77
    cp "$game" "$work/vars.asked"
    mark
    click "main/title File"
    click "menu/File/Backups..."
    expect_window "$dialog"
    expect "list backupsList current" 1
    question="Your changes to $game are not saved. Restore the backup anyway?"
    mark
    key alt+r
    expect_window "Karvath Editor" "$question"
    key Return
    expect_line "window-closed Karvath Editor"
    sleep 0.5
    cmp -s "$game" "$work/vars.asked" || fail "No restored the backup"
    expect "field IDC_STRENGTH" 77
    focus_window "$dialog"
    mark
    key alt+r
    expect_window "Karvath Editor" "$question"
    key alt+y
    expect "field IDC_STRENGTH" 33
    cmp -s "$game" "$work/vars.before" || fail "Yes did not restore backup 5"

    # The damaged backup, last in the list, cannot be restored.
    focus_window "$dialog"
    cp "$game" "$work/vars.kept"
    key ctrl+End
    expect "list backupsList current" "$(($(last "list backupsList rows") - 1))"
    expect "button Restore" disabled
    mark
    key alt+r
    sleep 0.5
    expect_no_line "window Karvath Editor"
    cmp -s "$game" "$work/vars.kept" || fail "the damaged backup was restored"

    # Return on a sound backup closes the dialog and restores nothing.
    key ctrl+Home Down
    expect "list backupsList current" 1
    expect "button Restore" enabled
    key Return
    expect_line "window-closed $dialog"
    sleep 0.5
    cmp -s "$game" "$work/vars.kept" || fail "Return restored a backup"
}

# The last "list savedGamesList row $1" line matches the extended regular
# expression $2 (waits for it).
expect_row() {
    tries=0
    until last "list savedGamesList row $1" | grep -q -E -- "$2"; do
        tries=$((tries + 1))
        [ $tries -le $patience ] || fail "row $1 should match \"$2\", reads \"$(last "list savedGamesList row $1")\""
        sleep 0.1
    done
    echo "ok: row $1: $2"
}

# File > Saved Games on a prepared folder: two sound saved games (one open),
# one without a tree file, a damaged one, a link that loops back up, and a
# folder nobody but root may read; sorting by a click on a column's head,
# filtering by typing, opening by Return and by a double-click, the open
# saved game's row marked, and the folder chosen still there after a restart.
case_saved_games() {
    saves="$work/saves"
    mkdir -p "$saves" "$saves/locked"
    for slot in slot1 slot2 notree damaged locked/slot; do cp -r "$example" "$saves/$slot"; done
    rm "$saves/notree/savetree.dat"
    head -c 20 "$example/savevars.dat" > "$saves/damaged/savevars.dat"
    ln -s .. "$saves/slot2/loop"
    chmod 000 "$saves/locked"
    # Both programs are built into the same folder.
    "$(dirname "$program")/karvath-save" set "$saves/slot2/savevars.dat" strength=33 2>/dev/null
    if [ "$(id -u)" -eq 0 ]; then
        echo "run as root, which reads every folder: the unreadable folder is listed as readable"
        locked="locked/slot \\|"
        slots=3
    else
        locked="locked \\|.*this folder cannot be read"
        slots=2
    fi

    window_title=$title
    start_editor "$saves/slot1/savevars.dat"
    click_window_centre "$window_title"
    key alt+f g
    expect_window "Saved Games"
    expect "label savedGamesFolder" "Saved games in $saves"
    expect "list savedGamesList rows" 5
    expect_row 0 "^damaged \\| .*\\| damaged: the variables file is too short$"
    expect_row 1 "^$locked"
    expect_row 2 "^notree \\| .*\\| no tree file$"
    expect_row 3 "^slot1 \\| .*\\| \\(the saved game that is open\\)$"
    expect_row 4 "^slot2 \\| [^|]* \\| 33 \\|"

    # A click on the Folder column's head sorts the other way.
    click "list/savedGamesList header Folder"
    expect_row 0 "^slot2 \\|"
    expect_row 4 "^damaged \\|"

    # Typing filters; Return opens the one row left.
    xdotool type "slot"
    expect "list savedGamesList rows" $slots
    xdotool type "2"
    expect "list savedGamesList rows" 1
    expect_row 0 "^slot2 \\|"
    mark
    key Return
    expect_line "window-closed Saved Games"
    expect "field IDC_STRENGTH" "33"

    # The open saved game is now slot2; a double-click opens slot1.
    click_window_centre "$window_title"
    key alt+f g
    expect_window "Saved Games"
    expect "list savedGamesList rows" 5
    expect_row 4 "^slot2 \\| .*\\(the saved game that is open\\)$"
    expect_row 3 "^slot1 \\|"
    point "list/savedGamesList row 3"
    mark
    xdotool click --repeat 2 --delay 80 1
    expect_line "window-closed Saved Games"
    strength1=$("$(dirname "$program")/karvath-save" show "$saves/slot1/savevars.dat" | awk '$1 == "Strength" { print $2 }')
    expect "field IDC_STRENGTH" "$strength1"

    # Another folder, chosen in the folder dialog, is listed and remembered.
    click_window_centre "$window_title"
    key alt+f g
    expect_window "Saved Games"
    click "dialog/button Choose Folder..."
    expect_window "Choose Folder"
    xdotool type "$saves/notree"
    key Return
    expect_line "window-closed Choose Folder"
    expect "label savedGamesFolder" "Saved games in $saves/notree"
    expect "list savedGamesList rows" 1
    expect_row 0 "^\\. \\|.*no tree file$"
    key Escape
    expect_line "window-closed Saved Games"
    click_window_centre "$window_title"
    key ctrl+q
    expect_program_ended

    window_title="Untitled - Karvath Editor"
    start_editor
    click_window_centre "$window_title"
    key alt+f g
    expect_window "Saved Games"
    expect "label savedGamesFolder" "Saved games in $saves/notree"
    expect "list savedGamesList rows" 1
    key Escape
    expect_line "window-closed Saved Games"
    chmod 755 "$saves/locked"
}

# Twelve saved games three levels down, in folders that share their start
# (campaign-N/chapter-N/slot-N): the folder each row shows tells it apart,
# and its full path shows where the pointer rests on it; typing filters and
# the line under the list counts the saved games shown of those found. The
# dialog is kept as a picture, saved_games_dialog.png.
case_saved_games_deep() {
    saves="$work/saves"
    for campaign in 1 2; do
        for chapter in 1 2 3; do
            for slot in 1 2; do
                mkdir -p "$saves/campaign-$campaign/chapter-$chapter"
                cp -r "$example" "$saves/campaign-$campaign/chapter-$chapter/slot-$slot"
            done
        done
    done
    rm "$saves/campaign-2/chapter-3/slot-2/savetree.dat"

    window_title=$title
    start_editor "$game"
    click_window_centre "$window_title"
    key alt+f g
    expect_window "Saved Games"
    click "dialog/button Choose Folder..."
    expect_window "Choose Folder"
    xdotool type "$saves"
    key Return
    expect_line "window-closed Choose Folder"
    # Without a window manager the dialog has the keyboard back only when
    # given it; Qt shows tooltips on the active window alone.
    focus_window "Saved Games"
    key alt+f
    expect focus savedGamesFilter
    expect "label savedGamesFolder" "Saved games in $saves"
    expect "list savedGamesList rows" 12
    expect "label savedGamesStatus" "12 saved games found"
    expect_row 0 "^campaign-1/chapter-1/slot-1 \\|"
    expect_row 11 "^campaign-2/chapter-3/slot-2 \\|.*no tree file$"
    # The list takes the keyboard while the dialog is photographed: the
    # filter's blinking cursor would keep the screen from settling.
    key Tab
    expect focus savedGamesList
    window_geometry "Saved Games"
    photograph_screen "$work/screen.png"
    convert "$work/screen.png" -crop "${win_width}x$win_height+$win_x+$win_y" +repage -strip "$PWD/saved_games_dialog.png"
    echo "the dialog, ${win_width}x$win_height: $PWD/saved_games_dialog.png"
    key alt+f
    expect focus savedGamesFilter

    point "list/savedGamesList row 4"
    expect tooltip "$saves/campaign-1/chapter-3/slot-1"
    point "list/savedGamesList row 7"
    expect tooltip "$saves/campaign-2/chapter-1/slot-2"

    # The filter keeps the keyboard; the count follows it.
    xdotool type "slot-2"
    expect "list savedGamesList rows" 6
    expect "label savedGamesStatus" "6 of 12 shown"
    key ctrl+a
    xdotool type "campaign-2/chapter-3/slot-1"
    expect "list savedGamesList rows" 1
    expect "label savedGamesStatus" "1 of 12 shown"
    key ctrl+a BackSpace
    expect "list savedGamesList rows" 12
    expect "label savedGamesStatus" "12 saved games found"
    key Escape
    expect_line "window-closed Saved Games"
}

# Two saves through the tool, each backing up what was there: the newest
# backup holds Strength 55, Luck 1.
two_backups_by_the_tool() {
    for change in luck=1 strength=33; do
        "$tool" set "$game" "$change" >/dev/null || fail "karvath-save set $change failed"
    done
}

# The longest status text the program writes, after a restore, does not fit
# the message pane at the window's first width: it is cut, and the pointer
# resting on the pane shows the whole of it in a tooltip. The window keeps
# its width.
case_long_status() {
    [ -n "$tool" ] || fail "long_status needs karvath-save"
    window_title=$title
    dialog="Backups of game"
    two_backups_by_the_tool
    start_editor "$game"
    click "main/field IDC_LUCK"
    expect focus IDC_LUCK
    width=$(window_width "$title")
    key alt+f b
    expect_window "$dialog"
    expect "list backupsList current" 1
    key alt+r
    expect "field IDC_STRENGTH" 55
    key Escape
    expect_line "window-closed $dialog"
    status=$(last pane)
    case "$status" in
    "Backup 2 from "*" is restored; what was on disk before is backup 3.") echo "ok: pane: $status" ;;
    *) fail "the status bar reads \"$status\"" ;;
    esac
    # Without a window manager the window has the keyboard back only when
    # given it; Qt shows tooltips on the active window alone.
    click "main/field IDC_LUCK"
    expect focus IDC_LUCK

    # The pane is the status bar's left end.
    window_geometry "$title"
    mark
    move_to $((win_x + 40)) $((win_y + win_height - 10))
    expect tooltip "$status"
    expect pane "$status"
    [ "$(window_width "$title")" = "$width" ] || fail "the window is $(window_width "$title") pixels wide, $width before"
}

# ----- The game saving beside the editor: the message bar above the form.
vars="$work/game/savevars.dat"
tree="$work/game/savetree.dat"
arrow=$(printf '\342\206\222')
changed_under_edits() {
    echo "The saved game changed on disk: $1. Your changes here are not saved."
}

# Writes the byte $3 at offset $2 of the file $1, in place.
poke() {
    printf "\\$(printf %o "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
byte() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }
# The game's save of Strength $1 and Luck $2 into both files (Strength's
# copies: 32 and 64, tree 101 and 133; Luck's: 60 and 92, tree 129 and 161),
# in place, or ($3 = rename) as new files renamed over the old ones.
game_saves() {
    for f in "$vars" "$tree"; do
        if [ "${3:-}" = rename ]; then
            cp "$f" "$f.new"
            target="$f.new"
        else
            target=$f
        fi
        if [ "$f" = "$vars" ]; then
            poke "$target" 32 "$1"; poke "$target" 64 "$1"; poke "$target" 60 "$2"; poke "$target" 92 "$2"
        else
            poke "$target" 101 "$1"; poke "$target" 133 "$1"; poke "$target" 129 "$2"; poke "$target" 161 "$2"
        fi
        [ "$target" = "$f" ] || mv "$target" "$f"
    done
}
# Both files as they are now, to compare with after the editor was left alone.
keep_bytes() {
    cp "$vars" "$work/vars.kept"
    cp "$tree" "$work/tree.kept"
}
expect_bytes_kept() {
    cmp -s "$vars" "$work/vars.kept" && cmp -s "$tree" "$work/tree.kept" || fail "the editor wrote the files: $1"
    echo "ok: files untouched: $1"
}
# Waits until the window shows the caption $1.
expect_caption() {
    caption_pattern=$(printf '%s' "$1" | sed 's/[.*]/\\&/g')
    wait_until 'window_shown "$caption_pattern"' "no window captioned \"$1\""
    echo "ok: caption $1"
}
# Gives a change that must not count the time to be noticed, then checks
# that no bar came.
expect_no_bar() {
    sleep 2
    expect_no_line "bar: "
}

# Written in place with nothing unsaved: loaded at once, and told.
case_watch_in_place() {
    window_title=$title
    start_editor "$game"
    expect "field IDC_STRENGTH" "55"
    mark
    game_saves 57 41
    keep_bytes
    expect bar "The saved game was changed on disk: Strength 55 $arrow 57, Luck 50 $arrow 41."
    expect bar-buttons "Close"
    expect "field IDC_STRENGTH" "57"
    expect "field IDC_LUCK" "41"
    expect_caption "$title"
    click "main/bar Close"
    expect_line "bar-hidden"
    expect_bytes_kept "after a change loaded"

    # The same by rename.
    mark
    game_saves 58 42 rename
    keep_bytes
    expect bar "The saved game was changed on disk: Strength 57 $arrow 58, Luck 41 $arrow 42."
    expect "field IDC_STRENGTH" "58"
    expect_bytes_kept "after a change by rename loaded"

    # The editor's own save, and a touch, raise nothing.
    click "main/bar Close"
    expect_line "bar-hidden"
    mark
    retype IDC_STRENGTH 21
    expect_caption "$modified_title"
    key ctrl+s
    wait_until '[ "$(byte "$vars" 32)" = 21 ] && [ "$(byte "$tree" 101)" = 21 ]' "Ctrl+S did not save"
    expect_caption "$title"
    expect_no_bar
    touch "$vars" "$tree"
    expect_no_bar
}

# Written with unsaved changes in the form: nothing loaded; Reload takes the
# game's values; Keep My Changes keeps the field typed in and takes the
# game's values for the others, so Save writes the user's change over the
# game's latest save without asking, and closes the bar.
case_watch_unsaved() {
    window_title=$title
    start_editor "$game"
    retype IDC_STRENGTH 12
    expect_caption "$modified_title"
    mark
    game_saves 57 41 rename
    keep_bytes
    expect bar "$(changed_under_edits "Strength 55 $arrow 57, Luck 50 $arrow 41")"
    expect bar-buttons "Reload, Keep My Changes, Close"
    expect "field IDC_STRENGTH" "12"
    expect_bytes_kept "a change under edits"
    expect_caption "$modified_title"
    click "main/bar Reload"
    expect_line "bar-hidden"
    expect "field IDC_STRENGTH" "57"
    expect "field IDC_LUCK" "41"
    expect_caption "$title"
    expect_bytes_kept "after Reload"

    retype IDC_STRENGTH 13
    mark
    game_saves 57 42
    keep_bytes
    expect bar "$(changed_under_edits "Luck 41 $arrow 42")"
    key alt+k
    expect bar "The saved game was changed on disk. Your changes are kept: Strength 13. The other values are as on disk: Luck 41 $arrow 42."
    expect "field IDC_STRENGTH" "13"
    expect "field IDC_LUCK" "42"
    expect_caption "$modified_title"
    expect_bytes_kept "after Keep My Changes"
    mark
    key ctrl+s
    wait_until '[ "$(byte "$vars" 32)" = 13 ] && [ "$(byte "$tree" 101)" = 13 ]' "the save did not write both files"
    [ "$(byte "$vars" 60)" = 42 ] && [ "$(byte "$tree" 129)" = 42 ] || fail "Luck is not the game's latest value"
    [ "$(byte "$vars" 92)" = 42 ] && [ "$(byte "$tree" 161)" = 42 ] || fail "Luck's other copies are not the game's latest value"
    expect_caption "$title"
    expect_line "bar-hidden"
    mark
    expect_no_bar
}

# The tree file replaced, then the folder renamed.
case_watch_tree_and_folder() {
    window_title=$title
    start_editor "$game"
    mark
    cp "$tree" "$tree.new"
    poke "$tree.new" 400 7
    mv "$tree.new" "$tree"
    expect bar "The saved game was changed on disk."
    expect "field IDC_STRENGTH" "55"
    mark
    mv "$work/game" "$work/moved"
    expect bar "The saved game is no longer at its place: $vars was moved or removed. The form keeps its values."
    expect "field IDC_STRENGTH" "55"
}

# Where no notifications come: the same, found by looking every two seconds.
case_watch_polling() {
    window_title=$title
    export KARVATH_EDIT_WATCH_POLL=1
    start_editor "$game"
    mark
    touch "$vars"
    sleep 3
    expect_no_line "bar: "
    game_saves 57 41
    expect bar "The saved game was changed on disk: Strength 55 $arrow 57, Luck 50 $arrow 41."
    expect "field IDC_STRENGTH" "57"
}

# The editor's own restore from the Backups dialog raises no bar; the watch
# still follows the files afterwards, from the values restored.
case_watch_own_restore() {
    [ -n "$tool" ] || fail "watch_own_restore needs karvath-save"
    window_title=$title
    dialog="Backups of game"
    two_backups_by_the_tool
    start_editor "$game"
    expect "field IDC_STRENGTH" "33"
    click "main/field IDC_LUCK"
    expect focus IDC_LUCK
    mark
    key alt+f b
    expect_window "$dialog"
    expect "list backupsList current" 1
    key alt+r
    expect "field IDC_STRENGTH" "55"
    expect "field IDC_LUCK" "1"
    wait_until '[ "$(byte "$vars" 32)" = 55 ] && [ "$(byte "$tree" 101)" = 55 ]' "the restore did not write both files"
    expect_no_bar
    key Escape
    expect_line "window-closed $dialog"
    expect_no_bar

    game_saves 57 41
    expect bar "The saved game was changed on disk: Strength 55 $arrow 57, Luck 1 $arrow 41."
    expect "field IDC_STRENGTH" "57"
}

# The editor's own recovery raises no bar: its save killed half-way (by
# strace, as the tree block is written, after the variables file was
# replaced), it is started again on the saved game and finishes the save,
# writing the tree file in the folder it watches and removing the save's
# note; nothing of that is a change. The watch goes on after it.
case_watch_own_recovery() {
    window_title=$title
    start_editor "$game"
    expect "field IDC_STRENGTH" "55"
    retype IDC_STRENGTH 77
    kill_at_first_write "$pid" "$tree"
    key ctrl+s
    expect_program_ended any
    wait "$tracer" || true
    untrack "$tracer"
    [ "$(byte "$vars" 32)" = 77 ] && [ "$(byte "$tree" 101)" != 77 ] || fail "the save was not killed half-way"
    ls -A "$XDG_STATE_HOME/karvath-edit/journal" | grep -q '[.]saving$' || fail "no note was left by the killed save"

    : > "$log"
    marked=0
    start_program "$program" "$game" 2>"$work/stderr"
    wait_until 'has_prefix "window Karvath Editor: "' "the recovery said nothing"
    focus_window "Karvath Editor"
    key Return
    expect_line "window-closed Karvath Editor"
    wait_for_window "$title"
    expect "field IDC_STRENGTH" "77"
    [ "$(byte "$tree" 101)" = 77 ] || fail "the recovery did not write the tree block"
    [ -z "$(ls -A "$XDG_STATE_HOME/karvath-edit/journal")" ] || fail "the recovery left the save's note"
    [ "$(ls -A "$work/game" | wc -l)" -eq 2 ] || fail "left over in the game's folder: $(ls -A "$work/game")"
    expect_no_bar

    game_saves 57 41
    expect bar "The saved game was changed on disk: Strength 77 $arrow 57, Luck 50 $arrow 41."
}

# A first start: no saved game given, none recent. The program finds the
# saved game in a Wine prefix of the home and offers the Saved Games dialog
# on that place; Return opens it.
case_first_start() {
    saves="$HOME/.wine/drive_c/Program Files (x86)/Karvath/saves"
    mkdir -p "$saves"
    cp -r "$example" "$saves/slot1"
    window_title="Untitled - Karvath Editor"
    start_editor
    expect_window "Saved Games"
    expect "label savedGamesFolder" "Saved games in $saves"
    expect "list savedGamesList rows" 1
    expect_row 0 "^slot1 \\|"
    key Return
    expect_line "window-closed Saved Games"
    window_title=$title
    wait_for_window "$window_title"
    expect "field IDC_STRENGTH" "55"
}

case "$case" in
menu_prompts | toolbar_prompts | accelerators | close_question | window_width | empty_window_save | saved_games | backups_dialog | \
    saved_games_deep | long_status | watch_in_place | watch_unsaved | watch_tree_and_folder | watch_polling | watch_own_restore | \
    watch_own_recovery | first_start) "case_$case" ;;
*) echo "unknown case: $case" >&2; exit 2 ;;
esac
echo "passed: $case"
