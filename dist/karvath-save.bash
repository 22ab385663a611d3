# bash completion for karvath-save(1): the commands, their options, files
# where a saved game is named, and the attribute names of `set`.

_karvath_save()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local commands="show set check help"
    local attributes="strength= integrity= willpower= agility= endurance= personality= speed= luck="

    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${COMP_WORDS[1]}
    # The words after the command that are not options: the first is FILE.
    local i operands=0 options_end=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            --) options_end=1 ;;
            -*) [ "$options_end" -eq 1 ] && operands=$((operands + 1)) ;;
            *) operands=$((operands + 1)) ;;
        esac
    done

    case $command in
        help)
            [ "$COMP_CWORD" -eq 2 ] && COMPREPLY=($(compgen -W "$commands" -- "$cur"))
            return
            ;;
        show | set | check)
            if [ "$options_end" -eq 0 ] && [[ $cur == -* ]]; then
                local options="--help --"
                [ "$command" = show ] && options="--json $options"
                COMPREPLY=($(compgen -W "$options" -- "$cur"))
                return
            fi
            if [ "$command" = set ] && [ "$operands" -ge 1 ]; then
                # bash breaks words at '=': a VALUE is being typed.
                [ "$cur" = = ] || [ "${COMP_WORDS[COMP_CWORD - 1]}" = = ] && return
                compopt -o nospace 2>/dev/null
                COMPREPLY=($(compgen -W "$attributes" -- "${cur,,}"))
                return
            fi
            if [ "$command" = show ] && [ "$operands" -ge 1 ]; then
                return
            fi
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            ;;
    esac
}
complete -F _karvath_save karvath-save
