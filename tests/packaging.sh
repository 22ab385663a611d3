#!/bin/sh
# Builds the Debian package from a build tree with CPack, as `make package`
# does, and checks what it holds, what it depends on and recommends, its
# section and its version.
#   packaging.sh <build folder> <application id> <version> [<folder to keep the package in>]
. "$(dirname "$0")/testlib.sh"
build=$1
id=$2
version=$3
keep=${4:-}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/*.deb)
contents=$(dpkg-deb -c "$deb")
info=$(dpkg-deb -I "$deb")

fail=0
for path in \
    ./usr/bin/karvath-edit \
    ./usr/bin/karvath-save \
    "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" \
    ./usr/share/man/man1/karvath-edit.1.gz \
    ./usr/share/man/man1/karvath-save.1.gz \
    ./usr/share/bash-completion/completions/karvath-save \
    ./usr/share/doc/karvath-edit/copyright \
    ./usr/share/doc/karvath-edit/changelog.gz \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "./usr/share/icons/hicolor/16x16/apps/$id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png"; do
    if ! printf '%s\n' "$contents" | grep -q " $path\$"; then
        echo "missing from the package: $path"
        fail=1
    fi
done
# names <field> <package>: whether the control field $1 names the package $2.
names() {
    case ", $(dpkg-deb -f "$deb" "$1")," in
        *", $2 "* | *", $2,"*) ;;
        *) echo "$1 lacks $2: $(dpkg-deb -f "$deb" "$1")"; fail=1 ;;
    esac
}
# The Qt libraries, and a platform plugin, without which the window cannot
# start (libqt6gui6 only recommends one).
for lib in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    names Depends "$lib"
done
# The Wayland platform plugin, so that the window runs natively on a Wayland
# desktop instead of through XWayland.
names Recommends qt6-wayland
# Filed among the games, as the desktop entry files the program.
categories=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/applications/$id.desktop" | sed -n 's/^Categories=//p')
case ";$categories" in
    *";Game;"*) ;;
    *) echo "the desktop entry's categories lack Game: $categories"; fail=1 ;;
esac
section=$(dpkg-deb -f "$deb" Section)
[ "$section" = games ] || { echo "the package's Section is $section, not games"; fail=1; }
# The AppStream metadata names every program the package installs.
metainfo=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/metainfo/$id.metainfo.xml")
for program in $(printf '%s\n' "$contents" | sed -n 's|.* \./usr/bin/\([^/]*\)$|\1|p'); do
    case "$metainfo" in
        *"<binary>$program</binary>"*) ;;
        *) echo "the AppStream metadata does not provide $program"; fail=1 ;;
    esac
done
packaged=$(dpkg-deb -f "$deb" Version)
[ "$packaged" = "$version" ] || { echo "the package's version is $packaged, not $version"; fail=1; }
printf '%s\n' "$info" | grep -q '^ Maintainer: ' || { echo "no Maintainer"; fail=1; }
if [ "$fail" -ne 0 ]; then
    printf '%s\n' "$contents"
    printf '%s\n' "$info"
elif [ -n "$keep" ]; then
    mkdir -p "$keep"
    rm -f "$keep"/*.deb
    cp "$deb" "$keep"/
fi
exit $fail
