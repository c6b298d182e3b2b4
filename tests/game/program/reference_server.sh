# Sourced by the scripts that play against the reference server program.
# start_reference_server SERVER [OPTIONS]: starts it in the background with
# its log in $scratch/server.log, sets server_pid and origin (the first line
# it prints), and fails the script when it ends or gives no origin within
# 60 s (a loaded machine can starve it for seconds).
start_reference_server() {
    local server=$1
    shift
    : >"$scratch/origin"
    "$server" "$@" >"$scratch/origin" 2>>"$scratch/server.log" &
    server_pid=$!
    for ((i = 0; i < 1200; ++i)); do
        [ -s "$scratch/origin" ] && break
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.05
    done
    origin=$(head -1 "$scratch/origin")
    [ -n "$origin" ] || { cat "$scratch/server.log"; echo "the reference server gave no origin"; exit 1; }
}

# play INSTALL SCRIPT [sed expression]: plays SCRIPT of $scripts (after the
# sed expression) on the install's data folder under $scratch against $origin,
# shots to $shots; fails the script through its fail when the run fails.
play() {
    sed "${3:-s/^//}" "$scripts/$2" >"$scratch/script.txt"
    SWEETSHOP_SHOTS=$shots "$program" --headless --fixed-clock --assets "$assets" \
        --data "$scratch/$1" --reference-server "$origin" --script "$scratch/script.txt" \
        --frames 30000 || fail "$2 on install $1 failed"
}
