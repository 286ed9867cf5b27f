# shellcheck shell=bash
# For scripts that start a program and watch it: a scratch folder, a log, and waiting for events.
# Whatever such a script has started ends with it.

set -euo pipefail

scratch=$(mktemp -d)
log=$scratch/log
: >"$log"

clean_up() {
    local job
    for job in $(jobs -p | tac); do
        kill "$job" 2>/dev/null && wait "$job" || true
    done
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$log" >&2
    exit 1
}

# Repeats a command until it succeeds. The limit only ends a run that has already gone wrong.
await() {
    local limit=$((SECONDS + 40))
    until "$@"; do
        ((SECONDS < limit)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

microseconds() { echo "${EPOCHREALTIME//[!0-9]/}"; }
logged() { grep -qE "$1" "$log"; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# Starts a command in the background, as $started, with its standard error in the log.
start() {
    : >"$log"
    "$@" 2>>"$log" &
    started=$!
}

# expect_exit STATUS LINE...: what was started ends with that status, and its log with lines that
# match those patterns.
expect_exit() {
    local expected=$1 status=0 IFS=$'\n'
    shift
    await gone "$started"
    wait "$started" || status=$?
    ((status == expected)) || fail "exit status $status, not $expected"
    [[ $(tail -n $# "$log") =~ ^$*$ ]] || fail "the log does not end with: $*"
}
