# Sourced by the scripts that start the program over record files they
# prepare. record_runs PROGRAM ASSETS SCRIPTS_FOLDER: the arguments, a
# scratch folder removed at the end, and failed (0 until a fail).
record_runs() {
    program=$1 assets=$2 scripts=$3
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    failed=0
}

run() {  # DATA SCRIPT LOG: the program's status
    "$program" --headless --fixed-clock --assets "$assets" --data "$1" --script "$2" >"$3" 2>&1
}

fail() {  # WHAT LOG: says what failed and the log's start; the script fails at its end
    echo "$1"
    sed -n 1,20p "$2"
    failed=1
}
