#!/bin/sh
# The command-line tool links Qt Core and no Qt GUI or widget library: its
# dynamic section's NEEDED entries name libQt6Core and nothing of Gui,
# Widgets, OpenGL or X.
#   needed.sh <karvath-save>
. "$(dirname "$0")/../testlib.sh"
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
printf '%s\n' "$needed"
printf '%s\n' "$needed" | grep -q '^libQt6Core\.so' || fail "libQt6Core is not among them"
if printf '%s\n' "$needed" | grep -E -q '^lib(Qt6(Gui|Widgets|OpenGL|DBus|XcbQpa)|GL|EGL|X11|xcb)'; then
    fail "a GUI library is among them"
fi
