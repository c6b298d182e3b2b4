#!/usr/bin/env bash
# The quit save with the disk full at each step of writing either record
# (open, write, flush, close, each rename; FullDiskShim.c loaded into the
# program): the player is always asked, never left with a silent exit that
# loses the week played. Unanswered, the question ends the run as every
# unanswered one does; "no" quits and the next start continues the save the
# disk still holds (for the game record, the old one, byte for byte); "yes"
# tries again, and once there is room the next start continues the new save.
# A start on a full disk says so in the game's words.
# Usage: quit_full_disk.sh PROGRAM ASSETS SHIM SCRIPTS_FOLDER
set -u
program=$1 assets=$2 library=$3 scripts=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

run() {  # DATA SCRIPT LOG [VAR=VALUE...]: the program's status
    local data=$1 script=$2 log=$3
    shift 3
    env "$@" "$program" --headless --fixed-clock --assets "$assets" --data "$data" \
        --script "$script" >"$log" 2>&1
}
fail() {
    echo "$1"
    sed -n 1,20p "$2"
    failed=1
}
# The base's game record, byte for byte, under its name or (when a rename
# failed and so did the one putting it back) as the previous generation.
old_game_whole() {
    local saved=$scratch/base/records/k30303031.rec
    if [ -e "$1/k30303031.rec" ]; then
        cmp -s "$saved" "$1/k30303031.rec"
    else
        cmp -s "$saved" "$1/k303030312e70726576.rec"
    fi
}
# The week played, the quit question answered yes, then the given answers to
# the save's failure.
quit_script() {
    cat "$scripts/quit_full_disk.txt"
    echo "answer yes"
    for a in "$@"; do echo "answer $a"; done
    echo "key back"
}
# The next start continues a save of week $1 (or either week, "any").
continues() {
    local data=$1 week=$2 log=$3 script=$scratch/continue.txt
    cat "$scripts/quit_full_disk_continue.txt" >"$script"
    if [ "$week" = any ]; then
        printf 'expect world week >= 1\nexpect world week <= 2\n' >>"$script"
    else
        echo "expect world week == $week" >>"$script"
    fi
    run "$data" "$script" "$log"
}

run "$scratch/base" "$scripts/first_game.txt" "$scratch/base.log" ||
    { fail "the first game did not run" "$scratch/base.log"; exit 1; }
quit_script >"$scratch/quit.txt"
quit_script no >"$scratch/quit_no.txt"
quit_script yes >"$scratch/quit_yes.txt"

for record in k30303031.rec k30303030.rec; do
    for op in open write fsync close rename; do
        shim=(LD_PRELOAD="$library" FULL_DISK_MATCH="$record" FULL_DISK_OP="$op")
        # A run with room throughout counts the calls; the quit save's are the last.
        rm -rf "$scratch/data"
        cp -r "$scratch/base" "$scratch/data"
        if ! run "$scratch/data" "$scratch/quit.txt" "$scratch/log" "${shim[@]}" \
            FULL_DISK_COUNT="$scratch/count"; then
            fail "$record $op: the quit save with room failed" "$scratch/log"
            continue
        fi
        last=$(cat "$scratch/count")
        steps=1
        [ "$op" = rename ] && steps=2
        for ((s = 0; s < steps; ++s)); do
            at=$((last - s))
            case="$record $op (call $at of $last)"
            full=("${shim[@]}" FULL_DISK_FROM="$at")

            rm -rf "$scratch/data"
            cp -r "$scratch/base" "$scratch/data"
            run "$scratch/data" "$scratch/quit.txt" "$scratch/log" "${full[@]}"
            status=$?
            if [ "$status" -eq 0 ] ||
                ! grep -q 'unanswered message ask: title "ｴﾗｰ", text "空き容量が足りないため' \
                    "$scratch/log"; then
                fail "$case: status $status without the question" "$scratch/log"
            fi

            rm -rf "$scratch/data"
            cp -r "$scratch/base" "$scratch/data"
            if ! run "$scratch/data" "$scratch/quit_no.txt" "$scratch/log" "${full[@]}"; then
                fail "$case, no: the quit did not end cleanly" "$scratch/log"
            elif [ "$record" = k30303031.rec ] && ! old_game_whole "$scratch/data/records"; then
                echo "$case, no: the old game record is not whole"
                failed=1
            elif ! continues "$scratch/data" "$([ "$record" = k30303031.rec ] && echo 1 || echo any)" \
                "$scratch/log"; then
                fail "$case, no: the next start does not continue" "$scratch/log"
            fi

            rm -rf "$scratch/data"
            cp -r "$scratch/base" "$scratch/data"
            if ! run "$scratch/data" "$scratch/quit_yes.txt" "$scratch/log" "${full[@]}" \
                FULL_DISK_TIMES=1; then
                fail "$case, yes: the second try did not save" "$scratch/log"
            elif ! continues "$scratch/data" 2 "$scratch/log"; then
                fail "$case, yes: the next start does not continue the new save" "$scratch/log"
            fi
        done
    done
done
# A start on a full disk, fresh or on the saved game, ends in the player's
# words for it, the records as they were.
printf 'wait form 1\n' >"$scratch/start.txt"
for start in fresh saved; do
    rm -rf "$scratch/data"
    [ "$start" = saved ] && cp -r "$scratch/base" "$scratch/data"
    run "$scratch/data" "$scratch/start.txt" "$scratch/log" LD_PRELOAD="$library" \
        FULL_DISK_MATCH=k30303030.rec FULL_DISK_OP=open FULL_DISK_FROM=1
    status=$?
    if [ "$status" -eq 0 ] || ! grep -q 'text "空き容量が足りません。' "$scratch/log"; then
        fail "a $start start on a full disk: status $status without the player's words" \
            "$scratch/log"
    elif [ "$start" = saved ] && ! diff -r "$scratch/base/records" "$scratch/data/records"; then
        echo "a saved start on a full disk changed the records"
        failed=1
    fi
done
exit "$failed"
