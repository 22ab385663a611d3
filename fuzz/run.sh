#!/bin/sh
# Runs one fuzz target over its checked-in seed corpus and then for a fixed
# number of generated inputs, with a fixed seed, as `make fuzz` does. Inputs
# the run finds go to a temporary folder (the checked-in corpus is only read);
# an input that fails is kept in ARTIFACTS for the corpus.
#
#   run.sh FUZZER CORPUS RUNS ARTIFACTS [libFuzzer options...]
set -eu
fuzzer=$1 corpus=$2 runs=$3 artifacts=$4
shift 4

base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work=$(mktemp -d "$base/kvfuzz-run-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/found" "$work/files"
mkdir -p "$artifacts"

KARVATH_FUZZ_DIR="$work/files" "$fuzzer" -runs="$runs" -seed=1 -timeout=30 \
    -artifact_prefix="$artifacts/" "$@" "$work/found" "$corpus"
