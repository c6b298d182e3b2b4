#!/usr/bin/env bash
# Two installs of the developer build against one reference server program:
# B applies to A and A approves; on B's friends' shops screen A's
# recommended sweet is first too dear, then bought with the medals the
# developer menu adds; applying to A again brings the server's refusal in the
# friends screen's error window.
# Usage: online_shops.sh PROGRAM SERVER ASSETS SCRIPTS_DIR
set -u
. "$(dirname "$0")/reference_server.sh"
two_installs online_shops "$@"
start_reference_server "$server" --data "$scratch/server"
play a online_a_first.txt
play b online_b_first.txt "s/{friend}/123456001/"
play a online_a_approve.txt
play b online_b_shop_buy.txt
play b online_b_apply_again.txt
exit 0
