#!/usr/bin/env bash
# Runs the shipped game in a window on an X server of its own, clicks from the title into a battle, and closes it.
#   title_to_battle.sh <folder of the programs> <software|opengl>
# It goes by the game's verbose log and never by the clock, so a busy machine only makes it slower.
set -euo pipefail

readonly programs=$1 backend=$2
readonly patience_seconds=120
here=$(dirname "$(realpath "$0")")
work=$(mktemp --directory)
readonly here work log=$work/game.log
x_server='' game=''

clean_up() {
    kill $game $x_server 2>/dev/null || true
    wait
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    cat "$log" >&2
    exit 1
}

# until_true <what is awaited> <command...>
until_true() {
    local what=$1 deadline=$((SECONDS + patience_seconds))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        [[ -z $game ]] || ! has_ended || "$@" || fail "the game ended before $what"
        sleep 0.2
    done
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }
has_logged() { grep --quiet "$1" "$log"; }
touch_count() { grep --count '^info: Touch ended' "$log" || true; }
has_more_touches() { (($(touch_count) > $1)); }

await_scene() {
    until_true "the scene $1" has_logged "^info: Showing the scene .*$1"
}

# Makes a returning player, and plays the same way without a window to learn where each button is.
rehearse() {
    local button later
    # He leaves in the future, so that no reward for time away covers the lobby, however slowly this runs.
    later=$(date --utc --date='10 minutes' +%FT%TZ)
    "$programs/playtest" --data "$work/player" --now "$later" --lang en run - <<<enter
    cp --recursive "$work/player" "$work/rehearsal"
    for button in gameStartButton battleButton normalStageButton battleStartButton; do
        printf '%s\n' "until $button" "wait 3" "where $button" "tap $button"
    done | "$programs/playtest" --data "$work/rehearsal" run - >"$work/places"
    exec {places}<"$work/places"
}

# try_click <button> <x> <y>
try_click() {
    local touches
    has_logged "^info: Clicked .*$1" && return
    touches=$(touch_count)
    xdotool mousemove --window "$window" "$2" "$3" click 1
    until_true "a touch on $1" has_more_touches "$touches"
    return 1
}

# The next of the rehearsed buttons. A fade or a wait for the server swallows clicks, so it clicks until one counts.
click() {
    local x y
    read -r -u "$places" x y
    until_true "a click on $1" try_click "$1" "$x" "$y"
}

start_x_server() {
    Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset >"$work/display" 2>"$work/x.log" &
    x_server=$!
    until_true "the X server" test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

start_game() {
    local quick_backend=software
    [[ $backend == software ]] || quick_backend=rhi
    QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=$quick_backend LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy VARNOK_VERBOSE=1 \
        "$programs/varnok" --data "$work/player" >"$log" 2>&1 &
    game=$!
    await_scene HomeScene
    has_logged "^info: Drawing with $backend" || fail "it does not draw with $backend"
    window=$(xdotool search --onlyvisible --name '^Varnok$')
}

close_game() {
    /usr/bin/python3 -B "$here/close_window.py" "$window"
    until_true "the game's end" has_ended
    wait "$game" || fail "the game exited with $?"
    game=''
    ! grep --quiet --invert-match '^info: ' "$log" || fail "the game reported something"
}

export LANG=C.UTF-8 XDG_RUNTIME_DIR=$work
touch "$log"
rehearse
start_x_server
start_game
click gameStartButton
await_scene LobbyScene
click battleButton
click normalStageButton
click battleStartButton
await_scene StageScene
close_game
