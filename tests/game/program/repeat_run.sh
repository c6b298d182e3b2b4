#!/usr/bin/env bash
# Two runs of one script on the fixed clock, each on a fresh data folder, are
# one run: the same shots byte for byte and the same records left on disk,
# so the boot took the same frames and the shop's world came out the same.
# Usage: repeat_run.sh PROGRAM ASSETS SCRIPT [RUNS] (RUNS at once, 2 unless given)
set -u
program=$1 assets=$2 script=$3 runs=${4:-2}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# At once, so the runs compete for the processors as CI's parallel tests do.
for ((r = 1; r <= runs; ++r)); do
    mkdir -p "$scratch/$r/shots"
    SWEETSHOP_SHOTS="$scratch/$r/shots" "$program" --headless --fixed-clock --assets "$assets" \
        --data "$scratch/$r/data" --script "$script" >"$scratch/$r/log" 2>&1 &
done
failed=0
for ((r = 1; r <= runs; ++r)); do
    if ! wait -n; then failed=1; fi
done
for ((r = 1; r <= runs; ++r)); do
    if grep -qE "script:|Sanitizer|runtime error" "$scratch/$r/log"; then
        echo "run $r:"
        sed -n 1,20p "$scratch/$r/log"
        failed=1
    fi
done
[ "$failed" -eq 0 ] || exit 1
for ((r = 2; r <= runs; ++r)); do
    if ! diff -r "$scratch/1/shots" "$scratch/$r/shots" || ! diff -r "$scratch/1/data" "$scratch/$r/data"; then
        echo "run $r differs from run 1"
        failed=1
    fi
done
[ -n "$(ls "$scratch/1/shots")" ] || { echo "no shots taken"; failed=1; }
exit "$failed"
