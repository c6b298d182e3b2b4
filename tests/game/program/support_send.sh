#!/usr/bin/env bash
# The program against the reference server program: the support screen sends
# every record, and the completion brings the title back.
# Usage: support_send.sh PROGRAM SERVER ASSETS SCRIPT
set -u
program=$1 server=$2 assets=$3 script=$4
scratch=$(mktemp -d)
server_pid=
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
. "$(dirname "$0")/reference_server.sh"
start_reference_server "$server"
SWEETSHOP_SHOTS="${SWEETSHOP_SHOTS:-$scratch}" "$program" --headless --fixed-clock \
    --assets "$assets" --data "$scratch/data" --reference-server "$origin" --script "$script"
