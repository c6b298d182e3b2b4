#!/usr/bin/env bash
# One install against the reference server program: the system menu's
# friends, friends' shops and ranking rows open their screens from the shop
# (offline they answer with the offline notice).
# Usage: online_menus.sh PROGRAM SERVER ASSETS SCRIPTS_DIR
set -u
. "$(dirname "$0")/reference_server.sh"
two_installs online_menus "$@"
start_reference_server "$server" --data "$scratch/server"
play a online_menus_first.txt
exit 0
