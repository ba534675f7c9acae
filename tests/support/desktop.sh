# For scripts that drive the real program with real keys. Sourcing this restarts the script on a virtual screen with a
# window manager, and gives it a folder, $scratch, that goes when it ends.

if [[ -z ${ON_VIRTUAL_SCREEN:-} ]]; then
    ON_VIRTUAL_SCREEN=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x900x24 -noreset' "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs a command again and again until it succeeds.
eventually() {
    local deadline=$((SECONDS + 90))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up on: $*"
        sleep 0.1
    done
}

active_title_matches() {
    [[ $(xdotool getactivewindow getwindowname 2>/dev/null) =~ $1 ]]
}

await_window() {
    eventually active_title_matches "$1"
}

# A question file in which every answer is right, so that a game can be won without reading the screen.
write_easy_quiz() {
    printf 'Which of these is a marrow?\nMarrow\nMarrow\nMarrow\nMarrow\n' >"$1"
}

# Space answers and A picks; whichever of the two is not due does no harm.
take_turn_or_see_name_prompt() {
    active_title_matches '^High Score$' && return
    xdotool key --delay 150 space a
    return 1
}

# From a game under way to the main window between games, by way of the name prompt and the High Scores window.
win_game_as() {
    eventually take_turn_or_see_name_prompt
    xdotool key ctrl+a type "$1"
    xdotool key Return
    await_window ' Scores--quorel.scr$'
    xdotool key Return
    await_window 'Welbrand$'
}

openbox --startup "touch $scratch/desktop-ready" >/dev/null 2>&1 &
eventually test -e "$scratch/desktop-ready"
