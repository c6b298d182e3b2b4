#!/usr/bin/env bash
# Two installs against one reference server program that refuses the first
# friend request of four kinds once each: A's nickname, B's search for A,
# A's approval of B and A's removal of B each meet the refusal's window and
# go through at the second try; A then hands its id on by mail. B applies
# again, and the server, restarted, refuses A's first refusal of it. At A's
# next start, with no advertisement drawn at the boot, the lineup of the
# makers' other games comes before the title. Last, the server restarted
# names a newer app, and A's start asks to bring it up to date.
# Usage: online_reach.sh PROGRAM SERVER ASSETS SCRIPTS_DIR
set -u
. "$(dirname "$0")/reference_server.sh"
two_installs online_reach "$@"
later="&時間をおいて挑戦して下さい"
start_reference_server "$server" --data "$scratch/server" \
    --fail-next friend/regist_friend.php "登録できませんでした$later" \
    --fail-next friend/friend_search.php "検索できませんでした$later" \
    --fail-next friend/friend_approve.php "承認できませんでした$later" \
    --fail-next friend/friend_refuse.php "削除できませんでした$later"
play a online_reach_a_first.txt
play b online_reach_b_first.txt "s/{friend}/123456001/"
play a online_reach_a_approve.txt
play a online_reach_remove.txt
play b online_reach_b_apply.txt
stop_server
start_reference_server "$server" --data "$scratch/server" \
    --fail-next friend/friend_refuse.php "拒否できませんでした$later"
play a online_reach_a_refuse.txt
play a online_reach_lineup.txt
stop_server
start_reference_server "$server" --data "$scratch/server" --latest-version 217
play a online_reach_version_up.txt
exit 0
