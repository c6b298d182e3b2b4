#!/usr/bin/env bash
# Starts over damaged records, on the folder of a played game. A damaged
# settings record: declined, the records stay as they were, byte for byte;
# accepted with a whole previous generation, that one is the record again
# and the damaged file is kept aside; with both generations damaged, the
# settings start anew and both files are kept aside. Either way the title
# still continues the game (the continue script answers no name panel). A
# damaged game record without a previous generation: the title's start says
# the load failed, stays on the title and leaves the record as it was.
# Usage: damaged_settings.sh PROGRAM ASSETS SCRIPTS_FOLDER
set -u
. "$(dirname "$0")/record_runs.sh"
record_runs "$@"
current=k30303030.rec previous=k303030302e70726576.rec game=k30303031.rec

damage() {  # FILE: bytes of the middle overwritten, the length kept
    printf 'garbage' | dd of="$1" bs=1 seek=100 conv=notrunc status=none
}
fresh() {  # the played game's folder with the given files damaged
    rm -rf "$scratch/data"
    cp -r "$scratch/base" "$scratch/data"
    for f in "$@"; do damage "$scratch/data/records/$f"; done
    cp -r "$scratch/data" "$scratch/damaged"
}
kept() {  # NAME-PREFIX: the one record file kept aside under that name
    local hex
    hex=$(printf '%s' "$1" | od -An -tx1 | tr -d ' \n')
    ls "$scratch/data/records" | grep "^k$hex" | head -1
}

run "$scratch/base" "$scripts/first_game.txt" "$scratch/log" ||
    { fail "the first game did not run" "$scratch/log"; exit 1; }
# The notice after the refusal is left unanswered: the run names it.
printf 'answer no\n' >"$scratch/no.txt"
printf 'answer yes\n' | cat - "$scripts/quit_full_disk_continue.txt" >"$scratch/yes.txt"

fresh "$current"
run "$scratch/data" "$scratch/no.txt" "$scratch/log"
if ! grep -q 'text "セーブデータはそのまま残して' "$scratch/log"; then
    fail "declined: the game did not say it leaves the save as it is" "$scratch/log"
fi
diff -r "$scratch/damaged/records" "$scratch/data/records" >/dev/null ||
    { echo "declined: the records changed"; failed=1; }
rm -rf "$scratch/damaged"

fresh "$current"
if ! run "$scratch/data" "$scratch/yes.txt" "$scratch/log"; then
    fail "the previous generation: the game did not continue" "$scratch/log"
else
    aside=$(kept damaged-system-2)
    if [ -z "$aside" ] || ! cmp -s "$scratch/damaged/records/$current" \
        "$scratch/data/records/$aside"; then
        echo "the previous generation: the damaged file was not kept aside"
        failed=1
    fi
fi
rm -rf "$scratch/damaged"

fresh "$current" "$previous"
if ! run "$scratch/data" "$scratch/yes.txt" "$scratch/log"; then
    fail "both damaged: the game did not continue" "$scratch/log"
else
    aside=$(kept damaged-system-2) before=$(kept damaged-system-previous-)
    if [ -z "$aside" ] || ! cmp -s "$scratch/damaged/records/$current" \
        "$scratch/data/records/$aside"; then
        echo "both damaged: the damaged current file was not kept aside"
        failed=1
    fi
    if [ -z "$before" ] || ! cmp -s "$scratch/damaged/records/$previous" \
        "$scratch/data/records/$before"; then
        echo "both damaged: the damaged previous file was not kept aside"
        failed=1
    fi
fi
rm -rf "$scratch/damaged"

fresh "$game"
printf 'wait form 1\nwait 80\ntap 120 205\nwait 30\nshot load_failed\nexpect form 4\nback until form 1\n' \
    >"$scratch/start.txt"
SWEETSHOP_SHOTS="${SWEETSHOP_SHOTS:-$scratch}" run "$scratch/data" "$scratch/start.txt" \
    "$scratch/log" || fail "the damaged game record: the title did not stay" "$scratch/log"
cmp -s "$scratch/damaged/records/$game" "$scratch/data/records/$game" ||
    { echo "the damaged game record: it changed"; failed=1; }
exit "$failed"
