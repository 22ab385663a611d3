#!/bin/sh
# Debian's own package checker on the package the debian_package test built:
# no errors and no warnings. Skipped (exit 77) where lintian is not installed.
#   lintian.sh <folder holding the package>
. "$(dirname "$0")/testlib.sh"
if ! command -v lintian >/dev/null 2>&1; then
    echo "lintian is not installed: the package is not checked"
    exit 77
fi
deb=$(ls "$1"/*.deb)
# lintian warns when run as root, on standard error; its findings go to
# standard output.
lintian --fail-on error,warning --display-level ">=warning" "$deb" 2>/dev/null
