# bash completion for karvath-save(1): the commands, their options, files
# where a saved game is named, folders where `list` takes one (it may take
# none), the options of `places`, which takes no other word, the attribute
# names of `set`, and the ids of `restore` and of `diff --backup`, as
# `karvath-save backups` lists them.

# The word `$1` as the shell passes it on, for the quoting a path is typed
# with: backslashes, one pair of single or double quotes, a leading ~/.
# Nothing in it is run.
_karvath_save_unquote()
{
    local word=$1 out= i
    case $word in
        \'*\') out=${word:1:${#word}-2} ;;
        \"*\") out=${word:1:${#word}-2} ;;
        *)
            for ((i = 0; i < ${#word}; i++)); do
                [ "${word:i:1}" = \\ ] && ((i++))
                out+=${word:i:1}
            done
            ;;
    esac
    [[ $out == "~/"* ]] && out=$HOME/${out:2}
    printf '%s' "$out"
}

# The ids of the backups of the saved game typed as `$1`.
_karvath_save_ids()
{
    karvath-save backups -- "$(_karvath_save_unquote "$1")" 2>/dev/null | awk 'NR > 1 { print $1 }'
}

_karvath_save()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local commands="show set check backups restore diff list places help"
    local attributes="strength= integrity= willpower= agility= endurance= personality= speed= luck="

    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${COMP_WORDS[1]}
    # The words after the command that are not options: the first is FILE.
    # diff's --backup takes the next word, its ID (bash splits --backup=ID
    # at '=', which is then a word of its own).
    local i operands=0 options_end=0 file= backup=0 value=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        if [ "$value" -eq 1 ]; then
            [ "${COMP_WORDS[i]}" = = ] || value=0
            continue
        fi
        case ${COMP_WORDS[i]} in
            --) options_end=1 ;;
            --backup)
                if [ "$command" = diff ] && [ "$options_end" -eq 0 ]; then
                    backup=1 value=1
                fi
                ;;
            -*) [ "$options_end" -eq 1 ] && operands=$((operands + 1)) ;;
            *) operands=$((operands + 1)) ;;
        esac
        [ "$operands" -eq 1 ] && [ -z "$file" ] && file=${COMP_WORDS[i]}
    done

    case $command in
        help)
            [ "$COMP_CWORD" -eq 2 ] && COMPREPLY=($(compgen -W "$commands" -- "$cur"))
            return
            ;;
        places)
            # --json alone; no operand.
            if [ "$options_end" -eq 0 ] && [ "$operands" -eq 0 ] && [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--json --help --" -- "$cur"))
            fi
            return
            ;;
        list)
            # One FOLDER or none, after --json.
            if [ "$options_end" -eq 0 ] && [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--json --help --" -- "$cur"))
                return
            fi
            [ "$operands" -eq 0 ] || return
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            ;;
        show | set | check | backups | restore | diff)
            if [ "$value" -eq 1 ]; then
                # The ID of --backup: FILE comes first, or there is none to offer.
                [ -n "$file" ] || return
                local prefix=$cur
                [ "$prefix" = = ] && prefix=
                COMPREPLY=($(compgen -W "$(_karvath_save_ids "$file")" -- "$prefix"))
                return
            fi
            if [ "$options_end" -eq 0 ] && [[ $cur == -* ]]; then
                local options="--help --"
                case $command in
                    show | backups) options="--json $options" ;;
                    set | restore) options="--force $options" ;;
                    diff) options="--json --backup $options" ;;
                esac
                COMPREPLY=($(compgen -W "$options" -- "$cur"))
                return
            fi
            if [ "$command" = restore ] && [ "$operands" -ge 1 ]; then
                [ "$operands" -eq 1 ] || return
                COMPREPLY=($(compgen -W "$(_karvath_save_ids "$file")" -- "$cur"))
                return
            fi
            if [ "$command" = set ] && [ "$operands" -ge 1 ]; then
                # bash breaks words at '=': a VALUE is being typed.
                [ "$cur" = = ] || [ "${COMP_WORDS[COMP_CWORD - 1]}" = = ] && return
                compopt -o nospace 2>/dev/null
                COMPREPLY=($(compgen -W "$attributes" -- "${cur,,}"))
                return
            fi
            if { [ "$command" = show ] || [ "$command" = backups ]; } && [ "$operands" -ge 1 ]; then
                return
            fi
            # diff: FILE, then OTHER unless --backup was given.
            if [ "$command" = diff ] && [ "$((operands + backup))" -ge 2 ]; then
                return
            fi
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            ;;
    esac
}
complete -F _karvath_save karvath-save
