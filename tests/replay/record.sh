#!/usr/bin/env bash
# Records the kept regression sessions anew, after a change to the game that
# is meant to change them: each SESSION.txt here is played on the fixed clock
# with the replay recording, and SESSION.bin (the replay) and SESSION.digest
# (its frame hashes and records) are written beside it; the script's shots
# land in BUILD/replay-shots/SESSION, to be looked at before committing.
# Usage: tests/replay/record.sh [BUILD] (default: build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
program=$build/sweetshop
[ -x "$program" ] || { echo "no $program: build the sweetshop target first"; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for script in "$here"/*.txt; do
    name=$(basename "$script" .txt)
    mkdir -p "$scratch/$name" "$build/replay-shots/$name"
    SWEETSHOP_SHOTS="$build/replay-shots/$name" "$program" --headless --fixed-clock --assets "$build/assets" \
        --data "$scratch/$name/data" --script "$script" --replay-record \
        --replay-folder "$scratch/$name" --replay-digest "$here/$name.digest"
    mv "$scratch/$name/default.bin" "$here/$name.bin"
    # The replay of what was just kept must give it back.
    "$program" --replay-check "$here/$name.bin" --assets "$build/assets"
    echo "$name: recorded"
done
