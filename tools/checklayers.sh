#!/bin/sh
# Checks that the layers point one way: framework/ includes and links nothing
# of the program (res/, savegame/, form/, frame/, app/, cli/), savegame/
# includes and links nothing but framework/ and Qt Core, res/ uses the
# framework only, and the command-line tool in cli/ builds on savegame/ (with
# the framework under it and the program's string table for its title) and
# nothing of the window but the program's settings (app/settings.h), which
# the two programs share. Of the window's layers, form/ reaches nothing of
# frame/ or app/, and frame/ nothing of app/.
#
#   checklayers.sh <source folder> <Qt Core include folders, ':'-separated>
#                  [<target>:<its link libraries, blank-separated>]...
#
# A target named kvframework... may link no kv... library but the framework's
# own; kvres none but kvframework; kvsavegame only kvframework and Qt6::Core;
# kvsettings only kvsavegame, kvframework and Qt6::Core; kvcli only
# kvsavegame, kvsettings, kvframework, kvres and Qt6::Core; kvform neither
# kvframe nor kvapp; kvframe not kvapp; kvapp not kvcli. Of the test kit,
# kvtestsupport links the framework alone, kvtestsupport_savegame nothing of
# the window or the tool.
# Prints every breach and exits 1 when there is one.
set -u
src=$1
qtcore=$2
shift 2

program='res|savegame|form|frame|app|cli'
status=0

breach()
{
    echo "$1"
    status=1
}

# Every #include of the .h and .cpp files under one folder, as
# "file:line:header" with the header's quotes or brackets kept.
includes()
{
    grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$1" |
        sed -E 's/^([^:]*:[0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*(["<][^">]*[">]).*/\1:\2/'
}

inQtCore()
{
    old_ifs=$IFS
    IFS=:
    for dir in $qtcore; do
        if [ -f "$dir/$1" ]; then
            IFS=$old_ifs
            return 0
        fi
    done
    IFS=$old_ifs
    return 1
}

# Breaches every include under the folder $1 of a header in one of the
# folders $2 (an extended regular expression), as "$1/ $3: file:line:header".
forbid()
{
    for line in $(includes "$src/$1"); do
        if echo "${line##*:}" | grep -qE "^[\"<](\.\./)*($2)/"; then
            breach "$1/ $3: ${line#"$src/"}"
        fi
    done
}

forbid framework "$program" "includes the program"
forbid res 'savegame|form|frame|app|cli' "includes more than the framework"
# Of the window's layers, each reaches only those below it.
forbid form 'frame|app' "includes the frame or the application"
forbid frame app "includes the application"

for line in $(includes "$src/savegame"); do
    header=${line##*:}
    name=$(echo "$header" | sed -E 's/^["<](.*)[">]$/\1/')
    case $header in
    \"*)
        case $name in
        framework/*) ;;
        */*) breach "savegame/ includes more than the framework: ${line#"$src/"}" ;;
        esac
        ;;
    \<*)
        case $name in
        QtCore/*) ;;
        Qt*/*) breach "savegame/ includes Qt beyond Qt Core: ${line#"$src/"}" ;;
        Q*)
            if ! inQtCore "$name"; then
                breach "savegame/ includes Qt beyond Qt Core: ${line#"$src/"}"
            fi
            ;;
        *)
            if echo "$name" | grep -qE "^($program)/"; then
                breach "savegame/ includes more than the framework: ${line#"$src/"}"
            fi
            ;;
        esac
        ;;
    esac
done

for line in $(includes "$src/cli"); do
    header=${line##*:}
    name=$(echo "$header" | sed -E 's/^["<](.*)[">]$/\1/')
    case $header in
    \"*)
        case $name in
        framework/gui/*) breach "cli/ includes the window's framework: ${line#"$src/"}" ;;
        framework/* | savegame/* | res/resource.h | res/strings.h | app/settings.h) ;;
        */*) breach "cli/ includes more than savegame/, the framework, the settings and the string table: ${line#"$src/"}" ;;
        esac
        ;;
    \<*)
        if echo "$name" | grep -qE "^($program)/"; then
            breach "cli/ includes more than savegame/, the framework, the settings and the string table: ${line#"$src/"}"
        fi
        ;;
    esac
done

for entry in "$@"; do
    target=${entry%%:*}
    for lib in ${entry#*:}; do
        case $target in
        kvframework*)
            case $lib in
            kvframework*) ;;
            kv*) breach "$target links the program: $lib" ;;
            esac
            ;;
        kvres)
            case $lib in
            kvframework) ;;
            kv*) breach "$target links more than the framework: $lib" ;;
            esac
            ;;
        kvsavegame)
            case $lib in
            kvframework | Qt6::Core) ;;
            *) breach "$target links more than the framework and Qt Core: $lib" ;;
            esac
            ;;
        kvsettings)
            case $lib in
            kvsavegame | kvframework | Qt6::Core) ;;
            *) breach "$target links more than savegame, the framework and Qt Core: $lib" ;;
            esac
            ;;
        kvcli)
            case $lib in
            kvsavegame | kvsettings | kvframework | kvres | Qt6::Core) ;;
            *) breach "$target links more than savegame, the settings, the framework, the string table and Qt Core: $lib" ;;
            esac
            ;;
        kvtestsupport)
            case $lib in
            kvframework | Qt6::*) ;;
            *) breach "$target links more than the framework and Qt: $lib" ;;
            esac
            ;;
        kvtestsupport_savegame)
            case $lib in
            kvform | kvframe | kvapp | kvcli | kvframework_gui) breach "$target links the window or the tool: $lib" ;;
            esac
            ;;
        kvapp)
            case $lib in
            kvcli) breach "$target links the tool: $lib" ;;
            esac
            ;;
        kvform)
            case $lib in
            kvframe | kvapp) breach "$target links the frame or the application: $lib" ;;
            esac
            ;;
        kvframe)
            case $lib in
            kvapp) breach "$target links the application: $lib" ;;
            esac
            ;;
        esac
    done
done

exit $status
