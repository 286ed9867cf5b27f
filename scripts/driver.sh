# shellcheck shell=bash
# Plays a user: works the running program with real mouse and key events, on a virtual display with
# a window manager. Source it after harness.sh.

dialog_title='Quelmar Application'

open_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3>"$scratch/display" 2>/dev/null &
    await test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY

    # With a home of its own, the window manager neither reads the user's settings nor leaves a log.
    HOME=$scratch XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch \
        openbox --sm-disable --startup "touch $scratch/managed" >/dev/null 2>&1 &
    await test -e "$scratch/managed"
}

in_front() { [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]; }

launch() {
    start "$@"
    await in_front "$dialog_title"
    dialog=$(xdotool getwindowfocus)
}

# Sets X, Y, WIDTH and HEIGHT to those of the dialog.
locate() {
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
}

# Places are in dialog units. The dialog is 161 by 115 of them, under a caption of 14.
point_at() {
    local x y X Y WIDTH HEIGHT
    case $1 in
    caption) x=80 y=-7 ;;
    caption_ok) x=140 y=-7 ;;
    close_box) x=154 y=-7 ;;
    label) x=30 y=30 ;;
    timeout) x=145 y=14 ;;
    feeds) x=145 y=62 ;;
    enable) x=80 y=83 ;;
    exit) x=80 y=101 ;;
    esac
    locate
    xdotool mousemove $((X + WIDTH * x / 161)) $((Y + HEIGHT * (y + 14) / 129))
}

click() {
    point_at "$1"
    xdotool click 1
}

# answer CAPTION KEY...
answer() {
    await in_front "$1"
    xdotool key "${@:2}"
}

# press_enable TIMEOUT UPDATE
press_enable() {
    click timeout
    xdotool key ctrl+a type "$1"
    xdotool key Tab type "$2"
    click enable
}

# The field that has the keyboard is read as a user could read it: through the clipboard.
copy_field() {
    xdotool key ctrl+a ctrl+c
    timeout 2 xclip -out -selection clipboard 2>/dev/null
}

field_is() { [[ $(copy_field) == "$1" ]]; }

fed_at_least() {
    click feeds
    (($(copy_field) + 0 >= $1))
}
