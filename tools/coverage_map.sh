#!/usr/bin/env bash
# A map of what the program's own runs never reach: builds the game with
# gcc's coverage in BUILD (default build-coverage), plays every headless
# script of tests/game/program as the suite does (the program's sweetshop_
# tests, less the repeats, the replays and the --frames sweep), and lists the
# functions of game/ that no run entered, file by file, into
# BUILD/coverage-map.txt. Run by hand; it is not part of CI.
# Usage: tools/coverage_map.sh [BUILD] [JOBS]  (needs gcovr)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-coverage}
jobs=${2:-6}
command -v gcovr >/dev/null || { echo "coverage_map: gcovr is needed (apt-get install gcovr)"; exit 2; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -DNDEBUG --coverage" \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O0 -DNDEBUG --coverage" \
    -DCMAKE_EXE_LINKER_FLAGS=--coverage -DSWEETSHOP_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target sweetshop sweetshop-debug content reference_server full_disk_shim

# Counts from this run only.
find "$build" -name '*.gcda' -delete
(cd "$build" && ctest -j "$jobs" -R '^sweetshop_' -E 'repeat|replay|frames_exit' --output-on-failure) ||
    echo "coverage_map: some runs failed; the map shows what the others reached"

report=$build/coverage-functions.json
gcovr --root "$root" --object-directory "$build" --filter "$root/game/" \
    --json "$report" --gcov-ignore-parse-errors -j "$jobs"
python3 "$root/tools/coverage_map.py" "$report" "$root" > "$build/coverage-map.txt"
echo "coverage_map: $(head -1 "$build/coverage-map.txt"); the list is in $build/coverage-map.txt"
