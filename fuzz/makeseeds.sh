#!/bin/bash
# Writes the hand-made seeds of the fuzz targets into fuzz/corpus/. Inputs the
# fuzzers found later sit beside them under their own (hash) names.
set -eu
cd "$(dirname "$0")/corpus"
mkdir -p fieldtext save

# A byte given as a number.
byte() { printf "\\$(printf %03o "$(($1 & 255))")"; }
le16() { byte "$1"; byte "$(($1 >> 8))"; }
le24() { byte "$1"; byte "$(($1 >> 8))"; byte "$(($1 >> 16))"; }

# Field texts: the cases a user meets, at the edges of the rule.
text() { printf '%s' "$2" > "fieldtext/$1"; }
text plain '42'
text plus '+42'
text leading-zero '042'
text blanks-around "$(printf ' \t042\t ')"
text zero '0'
text zeros '000'
text empty ''
text blanks "$(printf ' \t ')"
text letters 'abc'
text minus '-1'
text minus-zero '-0'
text plus-zero '+0'
text gap '4 2'
text trailing-letter '42x'
text hex '0x2A'
text hundred '100'
text largest '4294967295'
text saturates '99999999999'
text largest-allowed '99'
text after-31 "7$(printf '%30s' '')zzz"
text full-width-digit "$(printf '\357\274\225')"
# Not UTF-8, so read as UTF-16: "4", a lone surrogate, "2".
printf '4\000\000\3302\000' > fieldtext/utf16-surrogate

# Save-game files. Header: options, eight values, the two lengths, the split;
# then the bytes that fill the files. See save.cpp.
body() { for i in $(seq 0 255); do byte "$i"; done; }
seed() {
    local name=$1 options=$2 vars=$3 tree=$4
    { byte "$options"; for v in 7 14 21 28 35 42 49 99; do byte "$v"; done
      le24 "$vars"; le24 "$tree"; le16 128; body; } > "save/$name"
}
seed typical 0 4096 10000
seed exact-buffers 0 65535 512
seed long-variables 0 70000 162
seed short-tree 0 93 161
seed short-variables 0 60 512
seed empty-variables 0 0 512
seed empty-tree 0 96 0
seed largest 0 200000 200000
seed no-tree 2 4096 0
seed capital-tree-twice 12 4096 600
seed refused-commit 1 4096 600
