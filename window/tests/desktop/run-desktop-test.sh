#!/usr/bin/env bash
# The drill window on a real X server with a window manager, used by mouse
# and keys as a person would (xdotool): it opens centred, its title tab drags
# it (and a click on the tab does not), and the message of Today's Report on
# an empty log opens centred on the screen wherever the window stands.
# Usage: bash run-desktop-test.sh GAME
#   GAME  the game's binary (build/bin/abacuro)
# Exits 77 (skipped) when a tool it needs is not installed: Xvfb (xvfb),
# openbox, xdotool and xprop (x11-utils). Everything it starts runs in a temporary folder and is
# stopped by process id at the end; the folder goes with it.
set -euo pipefail
game=${1:?usage: run-desktop-test.sh GAME}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../../testsupport/private-desktop.sh
source "$here/../../../testsupport/private-desktop.sh"
desktop_require Xvfb openbox xdotool xprop
[ -x "$game" ] || {
    echo "no game binary at $game" >&2
    exit 2
}

desktop_after_stop() {
    if [ "$1" -ne 0 ] && [ -s "$scratch/game.log" ]; then
        echo "--- the game's output:" >&2
        cat "$scratch/game.log" >&2
    fi
}
desktop_begin
unset DBUS_SESSION_BUS_ADDRESS

screen_width=1280
screen_height=1024
desktop_start_x "${screen_width}x${screen_height}"

QT_QPA_PLATFORM=xcb "$game" >"$scratch/game.log" 2>&1 &
game_pid=$!
desktop_started "$game_pid"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The visible windows titled "Abacuro", one id a line.
abacuro_windows() {
    xdotool search --onlyvisible --name '^Abacuro$' 2>/dev/null || true
}
# x y width height of a window's client area on the screen.
geometry_of() {
    xdotool getwindowgeometry --shell "$1" |
        awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 }
                 END { print x, y, w, h }'
}
one_window() { [ "$(abacuro_windows | wc -l)" -eq 1 ]; }
two_windows() { [ "$(abacuro_windows | wc -l)" -eq 2 ]; }

desktop_await one_window || {
    echo "the drill window did not open" >&2
    exit 1
}
window=$(abacuro_windows)
read -r x y width height < <(geometry_of "$window")
echo "drill window at $x, $y, $width x $height"
[ "$width" -eq 541 ] && [ "$height" -eq 429 ] || fail "the window is $width x $height"
if [ $((2 * x + width - screen_width)) -lt -1 ] || [ $((2 * x + width - screen_width)) -gt 1 ] ||
    [ $((2 * y + height - screen_height)) -lt -1 ] || [ $((2 * y + height - screen_height)) -gt 1 ]; then
    fail "the window opened at $x, $y, not centred"
fi

# Presses the left button at (x, y), moves the pointer by (dx, dy) in ten
# steps, as a hand does, and lets go.
drag() {
    local from_x=$1 from_y=$2 dx=$3 dy=$4
    xdotool mousemove "$from_x" "$from_y"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    for step in $(seq 10); do
        xdotool mousemove $((from_x + step * dx / 10)) $((from_y + step * dy / 10))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.5
}
# Drags the title tab by (dx, dy) from its pixel (300, 30); the window must
# move as far, less the first step, in which the drag began.
drag_tab() {
    local dx=$1 dy=$2 before_x before_y
    read -r before_x before_y _ _ < <(geometry_of "$window")
    drag $((before_x + 300)) $((before_y + 30)) "$dx" "$dy"
    read -r x y _ _ < <(geometry_of "$window")
    local expected_x=$((before_x + dx - dx / 10)) expected_y=$((before_y + dy - dy / 10))
    echo "dragged the tab by $dx, $dy: the window went from $before_x, $before_y to $x, $y"
    [ "$x" -eq "$expected_x" ] && [ "$y" -eq "$expected_y" ] ||
        fail "the window stands at $x, $y after the drag, not at $expected_x, $expected_y"
}
drag_tab 100 60
# A second drag starts where the first one left the window.
drag_tab -250 -120

# A click on the tab, and a drag on the panel below it, move nothing.
read -r before_x before_y _ _ < <(geometry_of "$window")
xdotool mousemove $((before_x + 300)) $((before_y + 30)) click 1
sleep 0.3
drag $((before_x + 300)) $((before_y + 200)) 80 40
read -r x y _ _ < <(geometry_of "$window")
[ "$x" -eq "$before_x" ] && [ "$y" -eq "$before_y" ] ||
    fail "a click on the tab or a drag on the panel moved the window to $x, $y"

# Today's Report on an empty log: its message opens centred on the screen
# (its client area; the window manager's title bar lies above it), wherever
# the drill window stands.
xdotool key alt+t
if desktop_await two_windows; then
    box=$(abacuro_windows | grep -vx "$window" | head -n 1)
    read -r bx by bw bh < <(geometry_of "$box")
    echo "the message box opened at $bx, $by, $bw x $bh"
    centre_dx=$((2 * bx + bw - screen_width))
    centre_dy=$((2 * by + bh - screen_height))
    if [ "$centre_dx" -lt -2 ] || [ "$centre_dx" -gt 2 ] || [ "$centre_dy" -lt -2 ] ||
        [ "$centre_dy" -gt 60 ]; then
        fail "the message box is not centred on the screen"
    fi
    xdotool key Return
    desktop_await one_window || fail "Return did not close the message box"
else
    fail "Alt+T showed no message"
fi

# Exit ends the program.
xdotool key alt+x
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
    fail "Alt+X did not end the game"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
