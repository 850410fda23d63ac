#!/usr/bin/env bash
# The chooser on a real X server with a window manager, used by keys and by the
# mouse as a child would (xdotool), for a family of three: it opens centred, the
# child chosen gets the drill window titled with their name, Escape ends the game
# without one, and --child starts straight as that child.
# Usage: bash run-chooser-desktop-test.sh GAME
#   GAME  the game's binary (build/bin/abacuro)
# Exits 77 (skipped) when a tool it needs is not installed: Xvfb (xvfb), openbox
# xdotool and xprop (x11-utils). Everything it starts runs in a temporary folder and is stopped by
# process id at the end; the folder goes with it.
set -euo pipefail
game=${1:?usage: run-chooser-desktop-test.sh GAME}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../../testsupport/private-desktop.sh
source "$here/../../../testsupport/private-desktop.sh"
desktop_require Xvfb openbox xdotool xprop
desktop_for_game "$game"

mkdir -p "$XDG_CONFIG_HOME/Abacuro"
cat >"$XDG_CONFIG_HOME/Abacuro/children.json" <<'JSON'
{"version": 1, "nextId": 4, "lastShown": 1, "children": [
 {"id": 1, "name": "Ana", "picture": 3},
 {"id": 2, "name": "Ben", "picture": 10},
 {"id": 3, "name": "Carla", "picture": 1}]}
JSON

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# The visible windows whose title is exactly $1 (a regular expression), one id a line.
windows_titled() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}
shown() { [ -n "$(windows_titled "$1")" ]; }
ended() { ! kill -0 "$game_pid" 2>/dev/null; }

chooser_title='Abacuro - Who is playing\?'
start() {
    QT_QPA_PLATFORM=xcb "$game" "$@" >"$scratch/game.log" 2>&1 &
    game_pid=$!
    desktop_started "$game_pid"
}
# Starts the game, waits for the chooser and checks where it opened.
start_chooser() {
    start
    if ! desktop_await shown "$chooser_title"; then
        fail "the chooser did not open"
        return 1
    fi
    chooser=$(windows_titled "$chooser_title" | head -n 1)
    read -r cx cy cw ch < <(desktop_geometry_of "$chooser")
    [ "$cw" -eq 541 ] && [ "$ch" -eq 429 ] || fail "the chooser is $cw x $ch"
    local dx=$((2 * cx + cw - screen_width)) dy=$((2 * cy + ch - screen_height))
    [ "$dx" -ge -1 ] && [ "$dx" -le 1 ] && [ "$dy" -ge -1 ] && [ "$dy" -le 1 ] ||
        fail "the chooser opened at $cx, $cy, not centred"
    sleep 0.3
}
# The drill window of child $1 opens, alone; Alt+X ends the game with 0.
expect_drill_of() {
    local title="Abacuro - $1"
    if ! desktop_await shown "$title"; then
        fail "no drill window titled '$title' (windows: $(xdotool search --onlyvisible --name Abacuro getwindowname %@ 2>/dev/null | tr '\n' ',' || true))"
        return
    fi
    local drill
    drill=$(windows_titled "$title")
    echo "drill window: $(xdotool getwindowname "$drill")"
    shown "$chooser_title" && fail "the chooser stayed open beside the drill window"
    read -r _ _ w h < <(desktop_geometry_of "$drill")
    [ "$w" -eq 541 ] && [ "$h" -eq 429 ] || fail "the drill window is $w x $h"
    xdotool key alt+x
    desktop_await ended || fail "Alt+X did not end the game"
    wait "$game_pid" || fail "the game ended with $?"
}

echo "== Tab, then Enter: the second child"
start_chooser && {
    xdotool key Tab Return
    expect_drill_of Ben
}
echo "== the digit 3: the third child"
start_chooser && {
    xdotool key 3
    expect_drill_of Carla
}
echo "== the arrows and Space"
start_chooser && {
    xdotool key Right Left Down space
    expect_drill_of Carla
}
echo "== a click on the second child's button"
start_chooser && {
    # Ben's button: the second of the first row (see frmChooser.cpp).
    xdotool mousemove $((cx + 392)) $((cy + 121)) click 1
    expect_drill_of Ben
}
echo "== Escape: no child, the game ends with 0"
start_chooser && {
    xdotool key Escape
    desktop_await ended || fail "Escape did not end the game"
    if wait "$game_pid"; then :; else fail "Escape ended the game with $?"; fi
}
echo "== --child ana: straight to Ana's drill window"
start --child ana
expect_drill_of Ana

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
