#!/usr/bin/env bash
# Two installs against one reference server program: B applies to A, A
# refuses, renames itself and registers its recommended sweet; B's list is
# empty again.
# Usage: online_friends.sh PROGRAM SERVER ASSETS SCRIPTS_DIR
set -u
. "$(dirname "$0")/reference_server.sh"
two_installs online_friends "$@"
start_reference_server "$server" --data "$scratch/server"
play a online_a_first.txt
play b online_b_first.txt "s/{friend}/123456001/"
play a online_a_refuse.txt
play b online_b_refused.txt
exit 0
