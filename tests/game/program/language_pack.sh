#!/usr/bin/env bash
# The project's English pack end to end: the reference server offers it, the
# first run taps the title's language button, types the pack's address into
# the language list and switches to the downloaded pack; the second start on
# the same data folder draws the title in it. The server's origin takes the
# place of {server} in the first script.
# Usage: language_pack.sh PROGRAM SERVER ASSETS FIRST_SCRIPT SECOND_SCRIPT
set -u
program=$1 server=$2 assets=$3 first=$4 second=$5
shots=${SWEETSHOP_SHOTS:-.}
scratch=$(mktemp -d)
coproc SERVER { exec "$server"; }
trap 'kill "$SERVER_PID" 2>/dev/null; wait "$SERVER_PID" 2>/dev/null; rm -rf "$scratch"' EXIT
read -r origin <&"${SERVER[0]}"
[ -n "$origin" ] || { echo "the reference server did not start"; exit 1; }
sed "s|{server}|$origin|g" "$first" >"$scratch/first.txt"
run() {
    SWEETSHOP_SHOTS=$shots "$program" --headless --fixed-clock --assets "$assets" \
        --reference-server "$origin" --data "$scratch/data" --script "$1" --frames 5000
}
run "$scratch/first.txt" || exit 1
[ -s "$scratch/data/files/_custom_lang_pack.csv" ] || { echo "the pack was not kept"; exit 1; }
run "$second" || exit 1
# The start entry's box: the shipped title's Japanese, then the pack's English.
cmp -s "$shots/language_title_before.png" "$shots/language_title_after.png" &&
    { echo "the title after the switch is drawn as before it"; exit 1; }
exit 0
