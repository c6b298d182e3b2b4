#!/usr/bin/env bash
# The whole program's start to the title's first frame on a fresh data folder
# (a first run), headless on the fixed clock, beside a trivial SDL2 program
# (bench/boot_peer_sdl.c: video on the dummy driver, one frame drawn) and
# /bin/true, each started the same way and taken in turn in the same run:
# medians of RUNS runs (ten unless given) and the ratios.
# Usage: bench/boot_process.sh PROGRAM ASSETS PEER [RUNS]
set -eu
program=$1 assets=$2 peer=$3 runs=${4:-10}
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

: >"$scratch/game" && : >"$scratch/peer" && : >"$scratch/true"
for ((r = 0; r <= runs; ++r)); do
    rm -rf "$scratch/data"
    game=$(time_once "$program" --headless --fixed-clock --assets "$assets" --data "$scratch/data" \
        --script "$script")
    peer_t=$(time_once "$peer")
    true_t=$(time_once /bin/true)
    if ((r > 0)); then  # the first round warms the caches
        echo "$game" >>"$scratch/game" && echo "$peer_t" >>"$scratch/peer" && echo "$true_t" >>"$scratch/true"
    fi
done
game=$(median <"$scratch/game") peer=$(median <"$scratch/peer") true=$(median <"$scratch/true")
awk -v g="$game" -v p="$peer" -v t="$true" -v n="$runs" 'BEGIN {
    printf "boot to title (whole process): %.1f ms median of %d\n", g / 1000, n
    printf "trivial SDL2 program:          %.1f ms median of %d\n", p / 1000, n
    printf "/bin/true:                     %.2f ms median of %d\n", t / 1000, n
    printf "ratio to the SDL2 program:     %.1fx\n", g / p
    printf "ratio to /bin/true:            %.0fx\n", g / t
}'
