#!/usr/bin/env bash
# Installs a build, starts it as its desktop entry would, and plays it. Usage: real_game_test.sh BUILD_FOLDER
set -euo pipefail
source "$(dirname "$0")/support/desktop.sh"

cmake --install "$1" --prefix "$scratch/installed" >/dev/null
launcher=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$scratch/installed/share/applications/quorel.desktop")
folder=$XDG_DATA_HOME/quorel
mkdir -p "$folder"
write_easy_quiz "$folder/quorel.qtn"

start_game() {
    timeout 200 "$launcher" &
    game=$!
    await_window '^Marrowfeast Tamberlin by T. Welbrand$'
    xdotool key Return
}

leave_by_exit() {
    xdotool key alt+x
    wait "$game" || fail "the game ended with status $?"
}

status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$launcher" 2>&1) || status=$?
[[ $status == 1 && $said == *"needs a desktop"* && $said != *$'\n'* ]] || fail "with no display, status $status: $said"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$launcher" /bin/true || fail "QT_QPA_PLATFORM was ignored"

start_game
win_game_as "Ada Marrow"
leave_by_exit

mapfile -t scores < <(tr -d '\r' <"$folder/quorel.scr")
[[ ${#scores[@]} == 30 && ${scores[0]} == "Ada Marrow" && ${scores[1]} -gt 1500 ]] || fail "high scores: ${scores[*]}"
[[ -s $folder/quorel.hlp ]] || fail "the launcher did not copy the help file"
[[ $(wc -l <"$folder/quorel.qtn") == 5 ]] || fail "the launcher replaced the player's questions"

# Exit in the middle of the memorising show.
start_game
leave_by_exit
