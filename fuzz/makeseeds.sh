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

# Saved games in hostile folders: option 16 adds the extension header (see
# save.cpp), whose bytes xseed takes by name; the last RAW bytes of the body
# are the raw part. Journal (byte 17): a kind and the made journal's fields.
J_MADE=1 J_RAW=2 J_LINK_OUT=3 J_FIFO=4 J_FOLDER=5 J_LINK_TREE=6 J_HARD_LINK=7
OLD_BLOCK_TREE=8 OLD_DIGEST_REAL=16 NEW_DIGEST_REAL=32 NAMES_BACKUP=64 BACKUP_BYTES=128
# Folder (byte 24): the tree file's kind and the entries around it.
TREE_LINK_OUT=1 TREE_FIFO=2 TREE_FOLDER=3 LINK_X=4 LINK_NOTES=8 SUB=16 TREE_SHARED_OUT=32 TREE_2ND_NAME=64 VARS_SHARED_OUT=128
# Backups (byte 26).
KEEP=1 REAL=2 HUGE_COPY=4 FLIP_COPY=8 RAW_BACKUP=16 ODD_BACKUPS=32 RESTORE_AFTER=64 RESTORE_INSTEAD=128
# A journal that completes an interrupted save: the tree file holds its old
# block, the variables file its new digest; every attribute changes.
FINISHES=$((J_MADE | OLD_BLOCK_TREE | NEW_DIGEST_REAL))
xseed() {
    local name=$1 options=$2; shift 2
    local OPTIONS=$options VARS=4096 TREE=600 JOURNAL=0 NAME=0 ID=0 ATTRS=255 STRAY=0 XOR=0 FOLDER=0 LEFTOVERS=0
    local BACKUPS=0 KEPT=0 RESTORE=0 RAW=0 FLIP=0 FLIPXOR=0
    local "$@"
    { byte $((OPTIONS | 16)); for v in 7 14 21 28 35 42 49 99; do byte "$v"; done
      le24 "$VARS"; le24 "$TREE"; le16 128
      byte "$JOURNAL"; byte "$NAME"; byte "$ID"; byte "$ATTRS"; le16 "$STRAY"; byte "$XOR"
      byte "$FOLDER"; byte "$LEFTOVERS"; byte "$BACKUPS"; byte $((RESTORE << 2 | KEPT))
      le16 "$RAW"; le16 "$FLIP"; byte "$FLIPXOR"
      body; } > "save/$name"
}
# Tree names (byte 18): 0 savetree.dat, 1 SAVETREE.DAT, 3 x, 4 savevars.dat,
# 5 sub, 9 "..". Backup ids (bytes 19, 27): 0 none (the newest), 1 to 4,
# 5 the largest a name holds, 14 one never made.
xseed journal-finishes 0 JOURNAL=$FINISHES
xseed journal-finishes-capital 4 JOURNAL=$FINISHES NAME=1
xseed journal-settled-old 0 JOURNAL=$((J_MADE | OLD_BLOCK_TREE | OLD_DIGEST_REAL))
xseed journal-changed-elsewhere 0 JOURNAL=$((J_MADE | OLD_BLOCK_TREE))
xseed journal-no-tree-file 2 JOURNAL=$FINISHES
xseed journal-stray-byte 0 JOURNAL=$FINISHES STRAY=0 XOR=65
xseed journal-stray-byte-short-tree 0 JOURNAL=$FINISHES TREE=120 STRAY=7 XOR=1
xseed journal-names-link-x 0 JOURNAL=$FINISHES NAME=3 FOLDER=$LINK_X XOR=65
xseed journal-names-variables-file 0 JOURNAL=$FINISHES NAME=4
xseed journal-names-folder 0 JOURNAL=$FINISHES NAME=5 FOLDER=$SUB
xseed journal-names-parent 0 JOURNAL=$FINISHES NAME=9
xseed journal-raw 0 JOURNAL=$J_RAW RAW=100
xseed journal-link-out 0 JOURNAL=$((FINISHES - J_MADE + J_LINK_OUT))
xseed journal-fifo 0 JOURNAL=$J_FIFO
xseed journal-folder 0 JOURNAL=$J_FOLDER
xseed journal-link-to-tree 0 JOURNAL=$J_LINK_TREE
xseed journal-hard-link-out 0 JOURNAL=$((FINISHES - J_MADE + J_HARD_LINK))
xseed tree-link-out-attack 0 JOURNAL=$FINISHES XOR=35 FOLDER=$TREE_LINK_OUT
xseed tree-link-out-journal 0 JOURNAL=$FINISHES FOLDER=$TREE_LINK_OUT
xseed tree-link-out 4 FOLDER=$((TREE_LINK_OUT | LINK_X | LINK_NOTES))
xseed tree-fifo 0 FOLDER=$TREE_FIFO JOURNAL=$FINISHES
xseed tree-folder 0 FOLDER=$TREE_FOLDER
xseed tree-folder-capital 4 FOLDER=$TREE_FOLDER
xseed tree-shared-outside 0 JOURNAL=$FINISHES FOLDER=$TREE_SHARED_OUT
xseed tree-shared-outside-save 0 FOLDER=$TREE_SHARED_OUT
xseed tree-second-name-twice 8 FOLDER=$((TREE_2ND_NAME | LINK_X | SUB))
xseed variables-shared-outside 0 FOLDER=$VARS_SHARED_OUT
xseed leftovers 0 LEFTOVERS=255
xseed leftovers-capital-journal 4 LEFTOVERS=255 JOURNAL=$FINISHES FOLDER=$LINK_NOTES
xseed backup-restore-newest 0 BACKUPS=$((REAL | RESTORE_INSTEAD))
xseed backup-restore-after-save 0 BACKUPS=$((KEEP | REAL | RESTORE_AFTER)) RESTORE=1 KEPT=1
xseed backup-restore-pruned 0 BACKUPS=$((KEEP | REAL | RESTORE_AFTER)) RESTORE=1
xseed backup-restore-largest-id 0 BACKUPS=$((REAL | HUGE_COPY | RESTORE_INSTEAD))
xseed backup-restore-damaged-copy 0 BACKUPS=$((KEEP | REAL | HUGE_COPY | FLIP_COPY | RESTORE_AFTER)) FLIP=300 FLIPXOR=1
xseed backup-restore-raw 0 BACKUPS=$((RAW_BACKUP | ODD_BACKUPS | RESTORE_INSTEAD)) RESTORE=2 RAW=100
xseed backup-restore-link 0 BACKUPS=$((REAL | ODD_BACKUPS | RESTORE_INSTEAD)) RESTORE=3
xseed backup-restore-fifo 1 BACKUPS=$((KEEP | REAL | ODD_BACKUPS | RESTORE_AFTER)) RESTORE=4 KEPT=2
xseed backup-restore-no-tree-file 2 BACKUPS=$((REAL | RESTORE_INSTEAD))
xseed journal-of-a-restore 0 JOURNAL=$((FINISHES | NAMES_BACKUP | BACKUP_BYTES)) ID=1 BACKUPS=$REAL
xseed journal-of-a-restore-unnamed 0 JOURNAL=$((FINISHES | BACKUP_BYTES)) BACKUPS=$REAL
xseed journal-of-a-missing-backup 0 JOURNAL=$((FINISHES | NAMES_BACKUP)) ID=14
