#!/bin/sh
# Debian's own package checker on the package `make package` built,
# at every level (pedantic, informational and experimental tags too): no
# errors, no warnings, and none of the tags that say the programs were built
# without Debian's hardening flags (hardening-*) or carry the compiler's notes
# (binary-has-unneeded-section). Other tags are shown but pass, and so are
# the package's own overrides (shown as O:, each with its reason in
# dist/karvath-edit.lintian-overrides) while lintian still finds what each
# silences: an override that silences nothing (unused-override, an info;
# mismatched-override is a warning) fails, so none stays once its cause is
# gone. Skipped (exit 77) where lintian is not installed.
#   lintian.sh <folder holding the package>
. "$(dirname "$0")/testlib.sh"
if ! command -v lintian >/dev/null 2>&1; then
    echo "lintian is not installed: the package is not checked"
    exit 77
fi
deb=$(ls "$1"/*.deb)
# lintian warns when run as root, on standard error; its findings go to
# standard output, one a line: "<level>: <package>: <tag> <details>".
lintian --pedantic -I -E --show-overrides --fail-on none "$deb" >"$work/findings" 2>/dev/null
cat "$work/findings"
if grep -Eq '^[EW]: |^[IPX]: [^:]+: (hardening-|binary-has-unneeded-section|unused-override)' "$work/findings"; then
    fail "lintian finds the errors, warnings, build-flag tags or unused overrides above"
fi
