# Source this file; call wait_for_window SECONDS PATTERN [SEARCH OPTIONS...].
# Prints the id of the first visible window whose title matches PATTERN
# (xdotool's regular expression) and returns 0, or returns 1 once SECONDS
# have passed without one.
# Polls rather than using xdotool's own --sync, which ends at once when a
# window closes while it looks at it (an X error, BadWindow, ends xdotool):
# just what happens while an installer turns its pages or a program starts.
wait_for_window() {
    local seconds=$1 pattern=$2 found
    shift 2
    local deadline=$((SECONDS + seconds))
    while :; do
        found=$(xdotool search --onlyvisible "$@" --name "$pattern" 2>/dev/null | head -n 1)
        if [[ -n "$found" ]]; then
            echo "$found"
            return 0
        fi
        ((SECONDS < deadline)) || return 1
        sleep 0.5
    done
}

# Source this file too for type_into_adif_field WINDOW TEXT: raises the main
# window WINDOW, clicks into its Adif row's field (the lowest row, left of
# its Browse button) with the pointer and types TEXT there, as a user does.
type_into_adif_field() {
    local window=$1 text=$2 X Y WIDTH HEIGHT SCREEN
    xdotool windowactivate "$window" 2>/dev/null
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 150)) $((Y + HEIGHT - 62)) click 1
    sleep 0.5
    xdotool type --delay 1 "$text"
}
