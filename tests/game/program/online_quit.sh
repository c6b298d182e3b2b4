#!/usr/bin/env bash
# The program against the reference server program on the real clock, ended
# by --frames at twenty points of the online start-up (the loading, the
# login, the app list and the nickname entry the service waits in): every run
# must quit cleanly (status 0, no sanitizer report, no worker left running)
# within SLACK milliseconds (ten seconds unless given) of its frames.
# Usage: online_quit.sh PROGRAM SERVER ASSETS [FIRST LAST STEP [SLACK]]
set -u
program=$1 server=$2 assets=$3
first=${4:-3} last=${5:-60} step=${6:-3} slack=${7:-10000}
scratch=$(mktemp -d)
server_pid=
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
. "$(dirname "$0")/reference_server.sh"
start_reference_server "$server"
# A sanitizer build runs every frame and the start several times slower.
slow=1
if [ -n "${ASAN_OPTIONS:-}${TSAN_OPTIONS:-}" ]; then slow=8; fi
failed=0 count=0
for ((n = first; n <= last; n += step)); do
    rm -rf "$scratch/data"
    start=$(date +%s%N)
    "$program" --headless --assets "$assets" --data "$scratch/data" \
        --reference-server "$origin" --frames "$n" >"$scratch/log" 2>&1
    status=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    limit=$((slack * slow + slow * n * 1000 / 15))
    count=$((count + 1))
    if [ "$status" -ne 0 ] || grep -qE "Sanitizer|runtime error|did not end" "$scratch/log" ||
        [ "$ms" -gt "$limit" ]; then
        echo "--frames $n: status $status, $ms ms (limit $limit)"
        grep -E "Sanitizer|runtime error|did not end|SUMMARY" "$scratch/log" | head -5
        failed=$((failed + 1))
    fi
done
echo "$((count - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
