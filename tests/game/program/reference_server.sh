# Sourced by the scripts that play against the reference server program.

# two_installs NAME PROGRAM SERVER ASSETS SCRIPTS_DIR: the start of a script
# that plays installs against one server: its arguments, $shots, a scratch
# folder removed at the end with the server stopped, and fail, naming NAME.
two_installs() {
    name=$1 program=$2 server=$3 assets=$4 scripts=$5
    shots=${SWEETSHOP_SHOTS:-.}
    scratch=$(mktemp -d)
    server_pid=
    trap 'stop_server; rm -rf "$scratch"' EXIT
    fail() { echo "$name: $*"; exit 1; }
}

# stop_server: stops the server started last, if it still runs.
stop_server() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    server_pid=
}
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
