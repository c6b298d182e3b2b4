#!/usr/bin/env bash
# The program run headless for a number of frames that ends it inside the
# boot: every run must quit cleanly (status 0, no sanitizer report, no worker
# left running) and take no more than SLACK milliseconds (a second unless
# given) beyond its frames' own time at 30 frames a second.
# Usage: frames_exit.sh PROGRAM ASSETS LAST STEP RUNS [SLACK] (step and runs
# also from SWEETSHOP_FRAMES_EXIT_STEP and SWEETSHOP_FRAMES_EXIT_RUNS)
set -u
program=$1 assets=$2 last=$3
step=${SWEETSHOP_FRAMES_EXIT_STEP:-$4} runs=${SWEETSHOP_FRAMES_EXIT_RUNS:-$5} slack=${6:-1000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A sanitizer build runs every frame and the start several times slower.
slow=1
if [ -n "${ASAN_OPTIONS:-}${TSAN_OPTIONS:-}" ]; then slow=8; fi
failed=0 count=0
for ((n = 0; n <= last; n += step)); do
    for ((r = 1; r <= runs; ++r)); do
        rm -rf "$scratch/data"
        start=$(date +%s%N)
        "$program" --headless --fixed-clock --assets "$assets" --data "$scratch/data" \
            --frames "$n" >"$scratch/log" 2>&1
        status=$?
        ms=$((($(date +%s%N) - start) / 1000000))
        limit=$((slack + slow * n * 1000 / 30 + (slow - 1) * 1000))
        count=$((count + 1))
        if [ "$status" -ne 0 ] || grep -qE "Sanitizer|runtime error|did not end" "$scratch/log" ||
            [ "$ms" -gt "$limit" ]; then
            echo "--frames $n, run $r: status $status, $ms ms (limit $limit)"
            sed -n 1,20p "$scratch/log"
            failed=$((failed + 1))
        fi
    done
done
echo "$((count - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
