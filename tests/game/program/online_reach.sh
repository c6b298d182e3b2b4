#!/usr/bin/env bash
# Two installs against one reference server program: A and B become
# friends, A removes B from its friends' list and hands its id on by mail;
# at A's next start, with no advertisement drawn at the boot, the lineup of
# the makers' other games comes before the title.
# Usage: online_reach.sh PROGRAM SERVER ASSETS SCRIPTS_DIR
set -u
program=$1 server=$2 assets=$3 scripts=$4
shots=${SWEETSHOP_SHOTS:-.}
scratch=$(mktemp -d)
server_pid=
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() { echo "online_reach: $*"; exit 1; }
. "$(dirname "$0")/reference_server.sh"
start_reference_server "$server" --data "$scratch/server"
play a online_a_first.txt
play b online_b_first.txt "s/{friend}/123456001/"
play a online_a_approve.txt
play a online_reach_remove.txt
play a online_reach_lineup.txt
exit 0
