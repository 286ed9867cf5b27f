# shellcheck shell=bash
# The real window, on the handheld, worked by mouse and keyboard.

source "$(dirname "$0")/../scripts/harness.sh"
source "$(dirname "$0")/../scripts/driver.sh"

not_armed='handheld: program ended, watchdog not armed'
reset='handheld: watchdog reset'

launch_on_handheld() {
    open_display
    launch ./handheld ./Quelmar
}

dialog_at() {
    locate
    [[ $X,$Y == "$1" ]]
}

# drag PLACE RIGHT DOWN, and keep the button down
drag() {
    point_at "$1"
    xdotool mousedown 1 mousemove_relative "$2" "$3"
}

case_arm_feed_exit_reset() {
    launch_on_handheld
    press_enable 4 4
    answer ERROR Return
    await in_front "$dialog_title"
    ! logged . || fail "a rejected press did something"

    press_enable 4 1
    await logged 'osmr3=0x'
    await fed_at_least 5

    click caption_ok
    answer Question n
    await in_front "$dialog_title"
    await fed_at_least 7

    click exit
    answer Question Return
    expect_exit 0 'handheld: program ended, watchdog resets in [0-4]\.[0-9] s' "$reset"
}

case_hung_program_is_reset() {
    launch_on_handheld
    press_enable 4 1
    await fed_at_least 1
    pkill -STOP -P "$started"
    expect_exit 0 'WDTimerEnable:osmr3=.*' "$reset"
}

# FLTK can hold the thread for as long as selected text is dragged.
case_feeds_while_the_mouse_drags_text() {
    launch_on_handheld
    press_enable 000000000000003 1
    await fed_at_least 1
    xdotool key shift+Tab shift+Tab shift+Tab
    drag timeout 0 200
    sleep 4 # longer than the timeout
    xdotool mouseup 1
    click close_box
    expect_exit 0 'handheld: program ended, watchdog resets in .*' "$reset"
}

case_keyboard_and_focus() {
    launch_on_handheld
    xdotool type 3
    xdotool key Tab type 7
    xdotool key Tab type 1 # into a counter
    xdotool key Tab Tab space
    answer ERROR Escape
    await in_front "$dialog_title"

    xdotool key shift+Tab shift+Tab shift+Tab
    await field_is 7
    xdotool key Tab ctrl+a ctrl+c # an empty field leaves the clipboard as it is
    xdotool key shift+Tab shift+Tab End ctrl+v
    await field_is 37

    xdotool key End Return
    await in_front Question
    click close_box # the dialog's, which must neither act nor take the keyboard
    answer Question Tab space
    await in_front "$dialog_title"
    xdotool type 5
    await field_is 375

    xdotool key Escape
    expect_exit 0 "$not_armed"
}

# A key that is down for a second has begun to repeat.
case_a_held_key_counts_once() {
    launch_on_handheld
    press_enable 3 7
    await in_front ERROR
    xdotool keydown Escape sleep 1.5 keyup Escape
    await in_front "$dialog_title"

    xdotool key Tab
    for key in Return space; do
        xdotool keydown $key sleep 1.5 keyup $key
        answer Question n
        await in_front "$dialog_title"
    done
    xdotool key Escape
    expect_exit 0 "$not_armed"
}

case_is_centred_moves_by_its_caption_and_obeys_the_desktop() {
    launch_on_handheld
    locate
    local left=$(((1024 - WIDTH) / 2)) top=$(((768 - HEIGHT) / 2))
    await dialog_at "$left,$top"

    drag caption 40 30
    await dialog_at "$((left + 40)),$((top + 30))"
    xdotool mouseup 1
    drag label 20 20
    await field_is 10 # by now the program has seen the drag
    xdotool mouseup 1
    dialog_at "$((left + 40)),$((top + 30))" || fail "a label moved the window"

    xdotool key alt+F4
    expect_exit 0 "$not_armed"
}

case_without_hardware_or_display_it_says_so() {
    start env -u DISPLAY ./Quelmar
    expect_exit 1 'Quelmar: cannot reach a display; check DISPLAY'

    open_display
    launch ./Quelmar
    click enable
    answer ERROR Return
    await in_front "$dialog_title"
    click close_box
    expect_exit 0 'Quelmar: no hardware .* build/handheld build/Quelmar' '.MapPhysicalAddr : .*'
}

"case_$1"
