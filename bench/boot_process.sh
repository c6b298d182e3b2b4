#!/usr/bin/env bash
# The whole program's start to the title's first frame on a fresh data folder
# (a first run), headless on the fixed clock, beside /bin/true in the same run:
# medians of RUNS runs (ten unless given) and the ratio.
# Usage: bench/boot_process.sh PROGRAM ASSETS [RUNS]
set -eu
program=$1 assets=$2 runs=${3:-10}
script="$(cd "$(dirname "$0")" && pwd)/boot_to_title.txt"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Milliseconds of one run of the command, to the microsecond.
time_once() {
    local start end
    start=$(date +%s%N)
    "$@" >"$scratch/log" 2>&1 || { echo "failed: $*" >&2; sed -n 1,20p "$scratch/log" >&2; exit 1; }
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$scratch/game" && : >"$scratch/true"
for ((r = 1; r <= runs; ++r)); do
    rm -rf "$scratch/data"
    time_once "$program" --headless --fixed-clock --assets "$assets" --data "$scratch/data" \
        --script "$script" >>"$scratch/game"
    time_once /bin/true >>"$scratch/true"
done
game=$(median <"$scratch/game") true=$(median <"$scratch/true")
awk -v g="$game" -v t="$true" -v n="$runs" 'BEGIN {
    printf "boot to title (whole process): %.1f ms median of %d\n", g / 1000, n
    printf "/bin/true:                     %.2f ms median of %d\n", t / 1000, n
    printf "ratio:                         %.0fx\n", g / t
}'
