#!/bin/sh
# The version set in CMake is the one everything else shows: both programs'
# --version, the About box's first line, both man pages' headers, the
# changelog's newest entry and the AppStream metadata's newest release, whose
# date is the changelog entry's too. (The package's version is checked where
# it is built, by packaging.sh.)
#   versions.sh <version> <source folder> <karvath-edit> <karvath-save>
. "$(dirname "$0")/testlib.sh"
version=$1
src=$2
edit=$3
save=$4

# same <what> <what it says> <the version as it should say it>
failed=0
same() {
    [ "$2" = "$3" ] || { echo "$1 says \"$2\", not \"$3\""; failed=1; }
}

same "karvath-edit --version" "$("$edit" --version)" "Karvath Editor $version"
same "karvath-save --version" "$("$save" --version)" "karvath-save (Karvath Editor) $version"

# The About box's first line is a translatable text in the dialog's table.
about=$(sed -n 's/.*QT_TRANSLATE_NOOP("AboutBox", "\(Karvath Editor v[^"]*\)").*/\1/p' "$src/res/aboutbox.h")
same "The About box" "$about" "Karvath Editor v$version"

for page in karvath-edit.1 karvath-save.1; do
    header=$(sed -n 's/^\.TH .*"\(Karvath Editor [^"]*\)" "User Commands"$/\1/p' "$src/dist/$page")
    same "The header of $page" "$header" "Karvath Editor $version"
done

changelog="$src/dist/changelog"
same "The changelog's newest entry" "$(dpkg-parsechangelog -l "$changelog" -S Version)" "$version"

metainfo=$(ls "$src"/dist/*.metainfo.xml)
release=$(grep -o '<release [^>]*>' "$metainfo" | head -n 1)
released=$(printf '%s\n' "$release" | sed -n 's/.* version="\([^"]*\)".*/\1/p')
same "The AppStream metadata's newest release" "$released" "$version"
date=$(printf '%s\n' "$release" | sed -n 's/.* date="\([^"]*\)".*/\1/p')
same "The date of that release" "$date" "$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)"

exit $failed
