#!/usr/bin/env bash
# The drill window read as a screen reader reads it, over the real
# accessibility bus: a session bus, an AT-SPI bus with its registry and an X
# server of the test's own, the real game on them, and a client that reads
# the tree and the events (atspi_drill_test.py) while it plays.
# Usage: [ORCA_LOG=FILE] bash run-atspi-test.sh GAME [TEST]
#   GAME  the game's binary (build/window/abacuro)
#   TEST  the client (default: atspi_drill_test.py beside this script)
#   ORCA_LOG  also runs the screen reader Orca (package orca) on the same
#         buses while the client plays, and writes what Orca said (the
#         SPEECH OUTPUT lines of its debug output) to FILE. Orca needs no
#         sound device for this: without a speech server it still logs.
# Exits 77 (skipped) when a tool it needs is not installed: Xvfb (xvfb),
# dbus-daemon and dbus-send (dbus-daemon, dbus-bin), the AT-SPI bus launcher
# (at-spi2-core), Debian's Python with pyatspi (python3-pyatspi) and xdotool.
# Everything it starts runs in a temporary folder and is stopped by process
# id at the end; the folder goes with it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
game=${1:?usage: run-atspi-test.sh GAME [TEST]}
client=${2:-$here/atspi_drill_test.py}
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}
for tool in Xvfb dbus-daemon dbus-send xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "$launcher" ] || skip "$launcher is not installed (package at-spi2-core)"
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null ||
    skip "Debian's Python with pyatspi is not installed (package python3-pyatspi)"
[ -x "$game" ] || {
    echo "no game binary at $game" >&2
    exit 2
}

scratch=$(mktemp -d)
pids=() # in the order they started; stopped the other way round
cleanup() {
    local status=$?
    for ((i = ${#pids[@]} - 1; i >= 0; --i)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        # Only children can be waited for; the others are polled until gone.
        wait "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    rm -rf "$scratch"
    exit "$status"
}
trap cleanup EXIT

# Nothing of the test lands in the user's folders: the buses' sockets, the
# game's settings and journal, and the launcher's settings lookups.
export HOME=$scratch/home
export XDG_RUNTIME_DIR=$scratch/runtime
export XDG_CONFIG_HOME=$scratch/config
export XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache
export GSETTINGS_BACKEND=memory
# The game in English, whatever the desktop speaks: the client reads its texts.
unset LANGUAGE LC_MESSAGES LANG
export LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# Waits until file has something in it; false after 10 s.
await_file() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

dbus-daemon --session --nofork --address="unix:path=$scratch/session-bus" \
    --print-address=3 3>"$scratch/bus-address" 2>"$scratch/session-bus.log" &
pids+=($!)
# -noreset: the server stays as it is when its last client leaves.
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp -noreset 4>"$scratch/display" \
    2>"$scratch/xvfb.log" &
pids+=($!)
await_file "$scratch/bus-address" || {
    echo "the session bus did not start" >&2
    exit 1
}
await_file "$scratch/display" || {
    echo "Xvfb did not start" >&2
    exit 1
}
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus-address")
DISPLAY=:$(head -n 1 "$scratch/display")
export DBUS_SESSION_BUS_ADDRESS DISPLAY

# The AT-SPI bus, as a desktop with a screen reader on has it. Its registry
# is started by the bus when the first client asks for it.
"$launcher" --launch-immediately --a11y=1 --screen-reader=1 >"$scratch/launcher.log" 2>&1 &
pids+=($!)
a11y_address=
for _ in $(seq 100); do
    if reply=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null); then
        a11y_address=$(echo "$reply" | tr -d '[:space:]')
        [ -n "$a11y_address" ] && break
    fi
    sleep 0.1
done
[ -n "$a11y_address" ] || {
    echo "the AT-SPI bus did not start:" >&2
    cat "$scratch/launcher.log" >&2
    exit 1
}
# The process of a name on the AT-SPI bus, or nothing.
bus_process() {
    dbus-send --bus="$a11y_address" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" \
        2>/dev/null | awk '{ print $2 }'
}
# The AT-SPI bus's own daemon, a child of the launcher, is stopped by it; its
# id is kept all the same, in case the launcher dies first.
a11y_daemon=$(bus_process org.freedesktop.DBus)
[ -n "$a11y_daemon" ] && pids=("${pids[@]:0:2}" "$a11y_daemon" "${pids[@]:2}")

# The registry, started now so that its process is known and stopped too.
dbus-send --bus="$a11y_address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.StartServiceByName string:org.a11y.atspi.Registry uint32:0 >/dev/null
registry=$(bus_process org.a11y.atspi.Registry)
[ -n "$registry" ] || {
    echo "the AT-SPI registry did not start" >&2
    exit 1
}
pids+=("$registry")

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$game" >"$scratch/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

if [ -n "${ORCA_LOG:-}" ]; then
    command -v orca >/dev/null || {
        echo "ORCA_LOG is set, but orca is not installed" >&2
        exit 2
    }
    orca --replace --user-prefs "$scratch/orca" --debug-file="$scratch/orca.debug" \
        >"$scratch/orca.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do
        grep -q "SPEECH OUTPUT: 'Screen reader on." "$scratch/orca.debug" 2>/dev/null && break
        sleep 0.1
    done
fi

started=$(date +%s.%N)
status=0
ABACURO_PID=$game_pid "$python" "$client" || status=$?
finished=$(date +%s.%N)
echo "AT-SPI client ran for $(awk -v a="$started" -v b="$finished" 'BEGIN { printf "%.1f", b - a }') s"

if [ -n "${ORCA_LOG:-}" ]; then
    sleep 2 # the last events reach Orca
    grep -o "SPEECH OUTPUT: .*" "$scratch/orca.debug" >"$ORCA_LOG" || true
fi
if ! kill -0 "$game_pid" 2>/dev/null; then
    echo "the game is no longer running:" >&2
    status=1
fi
if [ "$status" -ne 0 ]; then
    echo "--- the game's output:" >&2
    cat "$scratch/game.log" >&2
fi
exit "$status"
