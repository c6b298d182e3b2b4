#!/usr/bin/env bash
# Two installs (two data folders) against one reference server program with
# its own data folder: each gets its own player; B finds A and applies, A
# approves; B registers a score; the server restarts on the same port and
# data; both friends lists, A's shop seen from B and B's score in A's week
# ranking survive it; A sends its data to support, the operator's verbs list
# and publish it, and B receives it and continues the received shop.
# Usage: online_installs.sh PROGRAM SERVER ASSETS SCRIPTS_DIR
set -u
. "$(dirname "$0")/reference_server.sh"
two_installs online_installs "$@"
start_server() { start_reference_server "$server" --data "$scratch/server" "$@"; }
start_server
port=${origin##*:}
# A fresh data folder numbers its players from friend id 123456001.
play a online_a_first.txt
play b online_b_first.txt "s/{friend}/123456001/"
play a online_a_approve.txt
play b online_b_ranking.txt
stop_server
start_server --port "$port"
[ "$origin" = "http://127.0.0.1:$port" ] || fail "the restarted server is at $origin"
play b online_b_visit.txt
play a online_a_ranking.txt
play a online_a_support.txt
"$server" --data "$scratch/server" uploads >"$scratch/uploads" || fail "the uploads verb failed"
cat "$scratch/uploads"
upload=$(awk -F'\t' '$4 == "user 7001" { print $1 }' "$scratch/uploads" | tail -1)
[ -n "$upload" ] || fail "no upload of player 7001 listed"
code=$("$server" --data "$scratch/server" publish "$upload") || fail "the publish verb failed"
play b online_b_receive.txt "s/{code}/$code/"
exit 0
