#!/bin/bash
# The bash completion of karvath-save, asked as bash asks it when Tab is
# pressed: COMP_WORDS split the way bash splits them (at '=' too), the
# function called, COMPREPLY read. The ids of restore come from the real
# karvath-save, run on copies of the example saved game.
#   completion.sh <completion file> <karvath-save> <example saved-game folder>
. "$(dirname "$0")/../testlib.sh"
# Every case is tried, and each failure told.
set +e
. "$1"
mkdir "$work/my save" "$work/hero" "$work/bin"
cp "$3/savevars.dat" "$3/savetree.dat" "$work/my save/"
cp "$3/savevars.dat" "$3/savetree.dat" "$work/hero/"
ln -s "$2" "$work/bin/karvath-save"
export PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
# Two backups of "my save", one of hero.
karvath-save set "$work/my save/savevars.dat" strength=1 &&
    karvath-save set "$work/my save/savevars.dat" strength=2 &&
    karvath-save set "$work/hero/savevars.dat" strength=1 || { echo "karvath-save set failed"; exit 1; }
fail=0

# What the completion must offer is what the tool says it takes: its
# commands and options as `karvath-save --help` lists them, each command's
# own options as `karvath-save help COMMAND` lists them (every command takes
# --help too, and -- before a FILE that starts with a dash), and the
# attributes as `show` names them, in lower case without spaces.
help=$(karvath-save --help) || { echo "karvath-save --help failed"; exit 1; }
commands=$(printf '%s\n' "$help" | sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z]*\).*/\1/p')
options=$(printf '%s\n' "$help" | sed -n '/^Options:$/,/^$/p' | grep -o -- '--[a-z]*')
[ -n "$commands" ] && [ -n "$options" ] || { echo "no commands or options found in karvath-save --help:"; echo "$help"; exit 1; }
options_of()
{
    printf '%s\n' -- --help
    karvath-save help "$1" | sed -n 's/^  \(--[a-z]*\) .*/\1/p'
}
attributes=$(karvath-save show "$work/hero/savevars.dat" | sed -n '/^Attribute /,$p' | sed '1d; s/  *[0-9].*//; s/ //g; s/.*/\L&=/')
[ "$(printf '%s\n' "$attributes" | wc -l)" -eq 8 ] || { echo "show did not name eight attributes:"; echo "$attributes"; exit 1; }

# words WORD...: the words sorted, one space apart, as expect takes them;
# starting PREFIX WORD...: those that start with PREFIX.
words()
{
    printf '%s\n' "$@" | sort | tr '\n' ' ' | sed 's/ $//'
}
starting()
{
    local prefix=$1 word
    shift
    words $(for word; do [[ $word == "$prefix"* ]] && echo "$word"; done)
}

# expect "<expected words, sorted, one space apart>" word...  (the last word is the one completed)
expect()
{
    local want=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _karvath_save 2>/dev/null
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//')
    if [ "$got" != "$want" ]; then
        echo "${*}<Tab>: got '$got', want '$want'"
        fail=1
    fi
}

expect "$(words $options $commands)" karvath-save ""
expect "$(starting s $commands)" karvath-save s
expect "$(words $commands)" karvath-save help ""
expect "" karvath-save help show ""
expect "$(starting --j $(options_of show))" karvath-save show --j
expect "$(words $(options_of show))" karvath-save show -
expect "$work/my save/savetree.dat $work/my save/savevars.dat" karvath-save show "$work/my save/sav"
expect "$work/my save/savevars.dat" karvath-save show --json "$work/my save/savev"
expect "" karvath-save show "$work/my save/savevars.dat" ""
expect "$work/my save/savevars.dat" karvath-save set "$work/my save/savev"
expect "$(words $attributes)" karvath-save set "$work/my save/savevars.dat" ""
expect "willpower=" karvath-save set "$work/my save/savevars.dat" strength = 60 W
expect "" karvath-save set "$work/my save/savevars.dat" strength =
expect "" karvath-save set "$work/my save/savevars.dat" strength = 6
expect "$work/my save/savevars.dat" karvath-save check "$work/my save/savevars.dat" "$work/my save/savev"
expect "$work/my save/savevars.dat" karvath-save check -- "$work/my save/savev"
expect "$(words $(options_of backups))" karvath-save backups -
expect "$work/my save/savevars.dat" karvath-save backups --json "$work/my save/savev"
expect "" karvath-save backups "$work/my save/savevars.dat" ""
expect "$(words $(options_of restore))" karvath-save restore -
expect "$(starting --f $(options_of set))" karvath-save set --f
expect "$work/my save/savevars.dat" karvath-save set --force "$work/my save/savev"
expect "1 2" karvath-save restore --force "$work/my\ save/savevars.dat" ""
expect "$work/my save/savevars.dat" karvath-save restore "$work/my save/savev"
expect "1 2" karvath-save restore "$work/my\ save/savevars.dat" ""
expect "1 2" karvath-save restore "'$work/my save/savevars.dat'" ""
expect "1 2" karvath-save restore -- "\"$work/my save/savevars.dat\"" ""
expect "2" karvath-save restore "$work/my\ save/savevars.dat" 2
expect "1" karvath-save restore "$work/hero/savevars.dat" ""
expect "" karvath-save restore "$work/hero/savevars.dat" 1 ""
expect "" karvath-save restore "$work/nowhere/savevars.dat" ""
expect "$(words $(options_of diff))" karvath-save diff -
expect "$(starting --b $(options_of diff))" karvath-save diff "$work/my save/savevars.dat" --b
expect "$work/my save/savevars.dat" karvath-save diff "$work/my save/savev"
expect "$work/hero/savevars.dat" karvath-save diff --json "$work/my save/savevars.dat" "$work/hero/savev"
expect "" karvath-save diff "$work/my save/savevars.dat" "$work/hero/savevars.dat" ""
expect "1 2" karvath-save diff "$work/my\ save/savevars.dat" --backup ""
expect "1 2" karvath-save diff "$work/my\ save/savevars.dat" --backup =
expect "2" karvath-save diff "$work/my\ save/savevars.dat" --backup = 2
expect "1" karvath-save diff --json "$work/hero/savevars.dat" --backup ""
expect "" karvath-save diff "$work/hero/savevars.dat" --backup 1 ""
expect "" karvath-save diff "$work/hero/savevars.dat" --backup = 1 ""
expect "" karvath-save diff --backup ""
expect "$(words $(options_of list))" karvath-save list -
expect "$work/my save" karvath-save list "$work/my"
expect "$work/my save" karvath-save list --json -- "$work/my"
expect "" karvath-save list "$work/my save" ""
expect "$(words $(options_of places))" karvath-save places -
expect "$(starting --j $(options_of places))" karvath-save places --j
expect "" karvath-save places ""
expect "" karvath-save places --json ""
expect "" karvath-save places -- -

# The file is what bash-completion loads for the command.
complete -p karvath-save | grep -q -- '-F _karvath_save karvath-save$' || { echo "not registered"; fail=1; }

# The same with real keys: an interactive bash in a terminal (tmux), Tab typed.
if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed: completion with real keys not tried"
    exit $fail
fi
sock="$work/tmux.sock"
tmux -S "$sock" new-session -d -x 200 -y 10 \
    "env -i HOME='$work' TERM=xterm PATH='$PATH' XDG_CONFIG_HOME='$XDG_CONFIG_HOME' XDG_STATE_HOME='$XDG_STATE_HOME' ASAN_OPTIONS=detect_leaks=0 bash --norc --noprofile"
# The server ends with the test, and the shell in its window with it.
track "$(tmux -S "$sock" display-message -p '#{pid}')"

# typed "<keys before Tab>" "<the line wanted after Tab>"
typed()
{
    # C-l redraws the line afresh: a shorter line would keep blanks of the last.
    tmux -S "$sock" send-keys C-u C-l "$1" Tab
    local i line
    for i in $(seq 1 50); do
        line=$(tmux -S "$sock" capture-pane -p -N | sed '/^$/d' | tail -n 1)
        [ "$line" = "\$ $2" ] && return
        sleep 0.1
    done
    echo "typed '$1' and Tab: the line reads '$line', want '\$ $2'"
    fail=1
}
tmux -S "$sock" send-keys "PS1='\$ '; . '$1'; cd '$work'; clear" Enter
typed "karvath-save sh" "karvath-save show "
typed "karvath-save show my" "karvath-save show my\ save/"
typed "karvath-save set my\ save/savev" "karvath-save set my\ save/savevars.dat "
typed "karvath-save set my\ save/savevars.dat WI" "karvath-save set my\ save/savevars.dat willpower="
typed "karvath-save res" "karvath-save restore "
typed "karvath-save restore hero/savevars.dat " "karvath-save restore hero/savevars.dat 1 "
typed "karvath-save restore ~/my\ save/savevars.dat 2" "karvath-save restore ~/my\ save/savevars.dat 2 "
typed "karvath-save dif" "karvath-save diff "
typed "karvath-save pl" "karvath-save places "
typed "karvath-save diff hero/savevars.dat --backup " "karvath-save diff hero/savevars.dat --backup 1 "
typed "karvath-save diff hero/savevars.dat --backup=" "karvath-save diff hero/savevars.dat --backup=1 "
exit $fail
