# shellcheck shell=bash
# The handheld as a process, on the real clock.

source "$(dirname "$0")/../scripts/harness.sh"

armed='armed by [0-9]+'
counting_down='handheld: program ended, watchdog resets in [01]\.[0-9] s'
not_armed='handheld: program ended, watchdog not armed'
reset='handheld: watchdog reset'

case_reports_how_an_unarmed_program_ended() {
    start ./handheld true
    expect_exit 0 "$not_armed"
    start ./handheld false
    expect_exit 1 'handheld: program failed with status 1' "$not_armed"
    start ./handheld ./missing
    expect_exit 1 'handheld: cannot start ./missing: No such file or directory'
}

case_resets_after_the_program_has_ended() {
    local began
    began=$(microseconds)
    start ./handheld tests/short_fuse
    expect_exit 0 "$armed" "$counting_down" "$reset"
    local milliseconds=$((($(microseconds) - began) / 1000))
    ((milliseconds >= 1000 && milliseconds < 5000)) || fail "the reset took $milliseconds ms"
}

case_resets_a_hung_program() {
    start env THEN_SIGNAL="$(kill -l STOP)" ./handheld tests/short_fuse
    expect_exit 0 "$armed" "$reset"
    gone "$(sed -n 's/^armed by //p' "$log")" || fail "the program is still there"
}

case_resets_after_a_killed_program() {
    start env THEN_SIGNAL=9 ./handheld tests/short_fuse
    expect_exit 1 'handheld: program died of signal 9 \(Killed\)' "$counting_down" "$reset"
}

# An orphan may stay a zombie for a while, until the system gets round to it.
dead() { [[ $(ps -o state= -p "$1") =~ ^Z?$ ]]; }

case_interrupted_or_killed_it_leaves_no_process() {
    printf '#!/bin/sh\necho $$ >&2\nexec sleep 100\n' >"$scratch/hang"
    chmod +x "$scratch/hang"
    for signal in 2 9; do
        start ./handheld "$scratch/hang"
        await logged .
        kill -$signal "$started"
        expect_exit $((128 + signal)) '[0-9]+'
        await dead "$(<"$log")"
    done
}

case_two_at_once_do_not_disturb_each_other() {
    start ./handheld tests/short_fuse
    await logged "$armed"
    [[ $(./handheld true 2>&1) == "$not_armed" ]] || fail "the second handheld was disturbed"
    expect_exit 0 "$counting_down" "$reset"
}

"case_$1"
