#!/usr/bin/env bash
# Starts on damaged records, each from a copy of one first game's folder:
# a game record that cannot be read (damaged_game.txt), where the new game
# keeps the damaged file aside; a system record whose both generations
# cannot be read, reset on the boot's question (damaged_system.txt), the
# damaged files kept aside and the game record untouched; and the same
# question answered no, where the game ends in its own words and writes
# nothing.
# Usage: damaged_records.sh PROGRAM ASSETS SCRIPTS_FOLDER
set -u
. "$(dirname "$0")/record_runs.sh"
record_runs "$@"
game=k30303031.rec system=k30303030.rec system_prev=k303030302e70726576.rec

spoil() {  # FILE: flips the bytes past the header, so no check passes
    python3 - "$1" <<'PY'
import sys
p = sys.argv[1]
b = bytearray(open(p, "rb").read())
for i in range(20, min(len(b), 400)):
    b[i] ^= 0x5A
open(p, "wb").write(b)
PY
}
fresh() {  # NAME: a copy of the first game's folder
    rm -rf "$scratch/$1"
    cp -r "$scratch/base" "$scratch/$1"
    echo "$scratch/$1"
}

run "$scratch/base" "$scripts/first_game.txt" "$scratch/base.log" ||
    { fail "the first game did not run" "$scratch/base.log"; exit 1; }

data=$(fresh game)
spoil "$data/records/$game"
cp "$data/records/$game" "$scratch/damaged_game"
if ! run "$data" "$scripts/damaged_game.txt" "$scratch/log"; then
    fail "damaged game record: the new game did not begin" "$scratch/log"
elif ! for f in "$data"/records/*; do cmp -s "$f" "$scratch/damaged_game" && echo kept; done |
    grep -q kept; then
    fail "damaged game record: not kept aside" "$scratch/log"
fi

data=$(fresh system)
spoil "$data/records/$system"
spoil "$data/records/$system_prev"
if ! run "$data" "$scripts/damaged_system.txt" "$scratch/log"; then
    fail "damaged system record: reset and continued failed" "$scratch/log"
elif ! cmp -s "$data/records/$game" "$scratch/base/records/$game"; then
    fail "damaged system record: the game record changed" "$scratch/log"
elif ! ls "$data/records" | grep -q '^k64616d616765642d73797374656d'; then  # damaged-system
    fail "damaged system record: the damaged generations not kept aside" "$scratch/log"
fi

data=$(fresh declined)
spoil "$data/records/$system"
spoil "$data/records/$system_prev"
cp -r "$data/records" "$scratch/declined_before"
printf 'answer no\nwait form 1\n' >"$scratch/declined.txt"
if run "$data" "$scratch/declined.txt" "$scratch/log"; then
    fail "damaged system record declined: the game went on" "$scratch/log"
elif ! grep -q 'セーブデータはそのまま残して' "$scratch/log"; then
    fail "damaged system record declined: not said in the game's words" "$scratch/log"
elif ! diff -r "$scratch/declined_before" "$data/records" >/dev/null; then
    fail "damaged system record declined: the records changed" "$scratch/log"
fi
exit $failed
