#!/usr/bin/env bash
# Records the kept regression sessions anew, after a change to the game that
# is meant to change them: each SESSION.txt here is played on the fixed clock
# with the replay recording, and SESSION.bin (the replay) and SESSION.digest
# (its frame hashes and records) are written beside it; the script's shots
# land in BUILD/replay-shots/SESSION, to be looked at before committing.
# The sessions in demo/ are the desktop host's test application's
# (desktop_demo), recorded the same way.
# Usage: tests/replay/record.sh [BUILD] (default: build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
program=$build/sweetshop
demo=$build/tests/host/desktop/desktop_demo
[ -x "$program" ] || { echo "no $program: build the sweetshop target first"; exit 2; }
[ -x "$demo" ] || { echo "no $demo: build the desktop_demo target first"; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# record PROGRAM SCRIPT [OPTIONS]
record() {
    local program=$1 script=$2; shift 2
    local dir name
    dir=$(dirname "$script")
    name=$(basename "$script" .txt)
    mkdir -p "$scratch/$name" "$build/replay-shots/$name"
    SWEETSHOP_SHOTS="$build/replay-shots/$name" "$program" --headless --fixed-clock "$@" \
        --data "$scratch/$name/data" --script "$script" --replay-record \
        --replay-folder "$scratch/$name" --replay-digest "$dir/$name.digest"
    mv "$scratch/$name/default.bin" "$dir/$name.bin"
    # The replay of what was just kept must give it back.
    "$program" --replay-check "$dir/$name.bin" "$@"
    echo "$name: recorded"
}
for script in "$here"/*.txt; do
    record "$program" "$script" --assets "$build/assets"
done
for script in "$here"/demo/*.txt; do
    record "$demo" "$script"
done
