#!/usr/bin/env bash
# Two installs against one reference server program: B applies to A, A
# refuses, renames itself and registers its recommended sweet; B's list is
# empty again.
# Usage: online_friends.sh PROGRAM SERVER ASSETS SCRIPTS_DIR
set -u
program=$1 server=$2 assets=$3 scripts=$4
shots=${SWEETSHOP_SHOTS:-.}
scratch=$(mktemp -d)
server_pid=
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() { echo "online_friends: $*"; exit 1; }
. "$(dirname "$0")/reference_server.sh"
start_reference_server "$server" --data "$scratch/server"
play a online_a_first.txt
play b online_b_first.txt "s/{friend}/123456001/"
play a online_a_refuse.txt
play b online_b_refused.txt
exit 0
