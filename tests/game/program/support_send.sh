#!/usr/bin/env bash
# The program against the reference server program: the support screen sends
# every record, and the completion brings the title back.
# Usage: support_send.sh PROGRAM SERVER ASSETS SCRIPT
set -u
program=$1 server=$2 assets=$3 script=$4
scratch=$(mktemp -d)
"$server" >"$scratch/origin" 2>"$scratch/server.log" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
for ((i = 0; i < 100; ++i)); do
    [ -s "$scratch/origin" ] && break
    sleep 0.05
done
origin=$(head -1 "$scratch/origin")
[ -n "$origin" ] || { echo "the reference server gave no origin"; exit 1; }
SWEETSHOP_SHOTS="${SWEETSHOP_SHOTS:-$scratch}" "$program" --headless --fixed-clock \
    --assets "$assets" --data "$scratch/data" --reference-server "$origin" --script "$script"
