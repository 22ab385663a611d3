#!/bin/sh
# What the suite costs a developer on this machine, each from a fresh clone of
# a commit (HEAD unless named): the wall time of `make test`, the build
# included, and the translation units it compiled; the wall time of
# `.ci/run`; and the edit-build-test loop: savegame/savesynchronizer.cpp
# touched, the build brought up to date and the tests of that unit run again.
# Budgets (a quiet 2-core machine with the packages installed): `make test`
# 5 min, `.ci/run` 6 min, the loop 60 s. Prints one line per measurement
# and "MISSED" after any over its budget; exits 0 either way.
#
#   bench/build_budget.sh [--test] [--ci] [--loop] [<commit>]
#
# With no choice of measurement all three are taken. `.ci/run` wants root for
# its private /tmp, as CI has it; without root it runs on this machine's.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
what=""
commit=HEAD
for arg in "$@"; do
    case "$arg" in
    --test|--ci|--loop) what="$what ${arg#--}" ;;
    -*) echo "usage: bench/build_budget.sh [--test] [--ci] [--loop] [<commit>]" >&2; exit 64 ;;
    *) commit=$arg ;;
    esac
done
[ -n "$what" ] || what="test ci loop"

work=$(mktemp -d "${TMPDIR:-/tmp}/kv-budget.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# clone <folder>: a fresh clone of the commit, as CI checks it out.
clone() {
    git clone -q "$repo" "$1"
    git -C "$1" checkout -q "$(git -C "$repo" rev-parse "$commit")"
}

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { print b - a }'; }
# report <what> <seconds> <budget seconds>
report() {
    verdict=""
    if awk -v t="$2" -v b="$3" 'BEGIN { exit !(t > b) }'; then verdict="  MISSED"; fi
    printf '%-44s %7.1f s  (budget %s s)%s\n' "$1" "$2" "$3" "$verdict"
}
# Every object file under the clone is one translation unit compiled.
units() { find "$1" -name '*.o' | wc -l; }

echo "commit $(git -C "$repo" rev-parse --short "$commit") on $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

for step in $what; do
    case "$step" in
    test)
        clone "$work/test"
        start=$(now)
        (cd "$work/test" && make test) > "$work/test.log" 2>&1 || { tail -40 "$work/test.log"; echo "make test failed"; exit 1; }
        report "fresh clone: make test" "$(elapsed "$start")" 300
        echo "  translation units compiled by make test: $(units "$work/test")"
        grep -E '^Total Test time|tests passed' "$work/test.log" | sed 's/^/  /'
        ;;
    ci)
        clone "$work/ci"
        start=$(now)
        (cd "$work/ci" && .ci/run) > "$work/ci.log" 2>&1 || { tail -40 "$work/ci.log"; echo ".ci/run failed"; exit 1; }
        report "fresh clone: .ci/run" "$(elapsed "$start")" 360
        echo "  translation units compiled by .ci/run: $(units "$work/ci")"
        ;;
    loop)
        [ -d "$work/test/build-test" ] || {
            clone "$work/test"
            (cd "$work/test" && make test) > "$work/test.log" 2>&1 || true
        }
        sleep 1
        touch "$work/test/savegame/savesynchronizer.cpp"
        start=$(now)
        (cd "$work/test" && make build-test && cd build-test && ctest -j "$(nproc)" -R 'savesynchronizer') \
            > "$work/loop.log" 2>&1 || { tail -40 "$work/loop.log"; echo "the loop failed"; exit 1; }
        report "touch savesynchronizer.cpp, build, its tests" "$(elapsed "$start")" 60
        grep -E 'tests passed' "$work/loop.log" | sed 's/^/  /'
        ;;
    esac
done
