#!/usr/bin/env bash
# A damaged game record on disk at the title: the previous generation is
# offered; declined, nothing on disk changes and a new game is asked for
# first; taken, it becomes the current record and the damaged one is kept
# aside. With both generations damaged the title says so, and the new game's
# first save keeps both aside, byte for byte.
# Usage: damaged_save.sh PROGRAM ASSETS SCRIPTS_FOLDER
set -u
program=$1 assets=$2 scripts=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
data=$scratch/data records=$scratch/data/records
current=$records/k30303031.rec previous=$records/k303030312e70726576.rec

run() {  # SCRIPT: stops the test when the script fails
    if ! "$program" --headless --fixed-clock --assets "$assets" --data "$data" \
        --script "$scripts/$1.txt" >"$scratch/log" 2>&1; then
        echo "$1 failed:"
        sed -n 1,20p "$scratch/log"
        exit 1
    fi
}
# Eight bytes overwritten inside the record's payload: its checksum no longer holds.
damage() {
    printf '\377\377\377\377\377\377\377\377' | dd of="$1" bs=1 seek=20000 conv=notrunc 2>/dev/null
}
same() {  # WHAT FILE FILE
    cmp -s "$2" "$3" || { echo "$1"; exit 1; }
}
kept() {  # the damaged records kept aside, one a line
    ls "$records" | grep -c '^k6b6570742d67616d652d' || true
}

run first_game
run damaged_save_again
[ -s "$previous" ] || { echo "no previous generation after the second save"; exit 1; }
damage "$current"
cp "$current" "$scratch/damaged"
cp "$previous" "$scratch/whole"

run damaged_save_declined
same "the declined offer changed the damaged record" "$scratch/damaged" "$current"
same "the declined offer changed the previous record" "$scratch/whole" "$previous"
[ "$(kept)" -eq 0 ] || { echo "a record was kept aside though nothing was taken"; exit 1; }

run damaged_save_restored
same "the restored record is not the previous generation" "$scratch/whole" "$current"
[ "$(kept)" -eq 1 ] || { echo "the damaged record was not kept aside"; exit 1; }
same "the kept record is not the damaged one" "$scratch/damaged" \
    "$records/$(ls "$records" | grep '^k6b6570742d67616d652d')"

rm -f "$records"/k6b6570742d67616d652d*
damage "$current"
damage "$previous"
cp "$current" "$scratch/damaged"
cp "$previous" "$scratch/damaged_previous"
run damaged_save_lost
[ "$(kept)" -eq 2 ] || { echo "the new game did not keep both damaged records aside"; exit 1; }
for f in "$records"/k6b6570742d67616d652d*; do
    cmp -s "$f" "$scratch/damaged" || cmp -s "$f" "$scratch/damaged_previous" ||
        { echo "a kept record is not one of the damaged ones"; exit 1; }
done
cmp -s "$current" "$scratch/damaged" && { echo "the new game wrote no record"; exit 1; }
exit 0
