# shellcheck shell=bash
# source/ in its device form, on QEMU's model of the PXA255.

top=$(dirname "$0")/..
source "$top/scripts/harness.sh"

skip() {
    [[ ${CI:-} != true ]] || fail "$1"
    echo "Skipped: $1"
    exit 77
}

command -v arm-linux-gnueabi-g++ >/dev/null || skip "there is no arm-linux-gnueabi-g++"
[[ $(qemu-system-arm -M help) == *connex* ]] || skip "no QEMU here has the PXA255 board, connex"

# run_board TIMEOUT PERIOD FEEDS [QEMU OPTION...]: runs until the reset; the console is the log.
run_board() {
    arm-linux-gnueabi-g++ -std=c++17 -O2 -Wall -Wextra -Werror -mcpu=xscale -marm -fno-pie -no-pie \
        -fno-exceptions -ffunction-sections -fdata-sections -nostdlib -static \
        -Wl,--gc-sections,--build-id=none -T "$top/tests/chip/board.ld" \
        -I "$top" -I "$top/platform/include" -DTIMEOUT="$1" -DPERIOD="$2" -DFEEDS="$3" \
        "$top"/source/*.cpp "$top/tests/chip/board.cpp" -o "$scratch/board.elf"
    truncate -s 16M "$scratch/flash"

    # Time is counted in instructions: fast, and the same on a busy machine.
    timeout 150 qemu-system-arm -M connex -drive if=pflash,format=raw,file="$scratch/flash" \
        -device loader,file="$scratch/board.elf",cpu-num=0 -display none -monitor none \
        -serial file:"$log" -nic none -no-reboot -icount shift=10,sleep=off -rtc clock=vm \
        "${@:4}" || fail "the board did not reset"
}

# The console shows the feeds that were asked for, and then one timeout of silence.
expect_reset_on_time() {
    local timeout=$1 period=$2 feeds=$3
    run_board "$@"
    grep -qE "^(\.{$period}F){$feeds}\.{$((timeout - 1))}\.?$" "$log" ||
        fail "the reset did not come $timeout s after feed $feeds"
}

case_arming_and_feeding_make_exactly_these_accesses() {
    run_board 2 1 1 -trace 'memory_region_ops_*' -D "$scratch/trace"

    local accesses armed fed
    accesses=$(sed -nE 's/.*ops_(\w+) .* addr (0x40a00...) value (\w+) size (.).*/\1 \2 \3 \4/p' \
        "$scratch/trace")
    { read -r _ _ armed _ && read -r _ _ fed _; } < <(grep 0x40a00010 <<<"$accesses")

    diff - <(echo "$accesses") <<EOF || fail "other accesses than expected"
read 0x40a00010 $armed 4
write 0x40a0000c $(printf %#x $((armed + 2 * 3686400))) 4
write 0x40a00014 0x8 4
read 0x40a0001c 0x0 4
write 0x40a0001c 0x8 4
write 0x40a00018 0x1 4
read 0x40a00010 $fed 4
write 0x40a0000c $(printf %#x $((fed + 2 * 3686400))) 4
EOF
}

case_fed_board_outlives_its_timeout_and_resets_once_feeding_stops() {
    expect_reset_on_time 10 4 8
}

case_longest_timeout_holds_across_the_wrap_of_the_counter() {
    expect_reset_on_time 1165 100 1
}

"case_$1"
