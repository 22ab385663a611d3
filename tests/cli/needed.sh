#!/bin/sh
# The command-line tool links Qt Core and no Qt GUI or widget library: its
# dynamic section's NEEDED entries name libQt6Core and nothing of Gui,
# Widgets, OpenGL or X.
#   needed.sh <karvath-save>
set -eu
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
printf '%s\n' "$needed"
printf '%s\n' "$needed" | grep -q '^libQt6Core\.so' || { echo "libQt6Core is not among them"; exit 1; }
if printf '%s\n' "$needed" | grep -E -q '^lib(Qt6(Gui|Widgets|OpenGL|DBus|XcbQpa)|GL|EGL|X11|xcb)'; then
    echo "a GUI library is among them"
    exit 1
fi
