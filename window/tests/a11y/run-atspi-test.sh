#!/usr/bin/env bash
# The drill window read as a screen reader reads it, over the real
# accessibility bus: a session bus, an AT-SPI bus with its registry and an X
# server of the test's own with the openbox window manager, the real game on
# them, and a client that reads the tree and the events (atspi_drill_test.py)
# while it plays.
# Usage: [ORCA_LOG=FILE] bash run-atspi-test.sh [--orca] GAME [TEST]
#   --orca  runs the screen reader Orca (package orca) on the same buses,
#         speaking through a speech server of the test's own (speech-dispatcher
#         with espeak-ng, into libao's null device: no sound card is needed,
#         and none is played to), and hands the client Orca's debug output,
#         whose SPEECH OUTPUT lines are what Orca said (ORCA_DEBUG); the
#         client is then orca_drill_test.py unless TEST is given.
#   GAME  the game's binary (build/bin/abacuro)
#   TEST  the client (default: atspi_drill_test.py beside this script)
#   ORCA_LOG  runs Orca as --orca does, whatever the client, and writes what
#         Orca said to FILE.
# Exits 77 (skipped) when a tool it needs is not installed: Xvfb (xvfb),
# openbox, dbus-daemon and dbus-send (dbus-daemon, dbus-bin), the AT-SPI bus
# launcher (at-spi2-core), xprop (x11-utils), Debian's Python with pyatspi
# (python3-pyatspi) and
# xdotool; with Orca, also orca, speech-dispatcher with its espeak-ng module
# (speech-dispatcher-espeak-ng) and libao's plugin
# (speech-dispatcher-audio-plugins).
# Everything it starts runs in a temporary folder and is stopped by process
# id at the end; the folder goes with it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
with_orca=
if [ "${1:-}" = --orca ]; then
    with_orca=1
    shift
fi
[ -n "${ORCA_LOG:-}" ] && with_orca=1
game=${1:?usage: run-atspi-test.sh [--orca] GAME [TEST]}
default_client=$here/atspi_drill_test.py
[ -n "$with_orca" ] && [ -z "${ORCA_LOG:-}" ] && default_client=$here/orca_drill_test.py
client=${2:-$default_client}
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

# shellcheck source=../../../testsupport/private-desktop.sh
source "$here/../../../testsupport/private-desktop.sh"
desktop_require Xvfb openbox xprop dbus-daemon dbus-send xdotool
speech_module=/usr/lib/speech-dispatcher-modules/sd_espeak-ng
libao_plugin=$(ls /usr/lib/*/speech-dispatcher/spd_libao.so 2>/dev/null | head -n 1 || true)
if [ -n "$with_orca" ]; then
    desktop_require orca speech-dispatcher
    [ -x "$speech_module" ] || skip "$speech_module is not installed (speech-dispatcher-espeak-ng)"
    [ -n "$libao_plugin" ] || skip "libao's plugin is not installed (speech-dispatcher-audio-plugins)"
fi
[ -x "$launcher" ] || skip "$launcher is not installed (package at-spi2-core)"
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null ||
    skip "Debian's Python with pyatspi is not installed (package python3-pyatspi)"
[ -x "$game" ] || {
    echo "no game binary at $game" >&2
    exit 2
}

# Nothing of the test lands in the user's folders: the buses' sockets, the
# game's settings and journal, and the launcher's settings lookups.
desktop_begin
export GSETTINGS_BACKEND=memory

dbus-daemon --session --nofork --address="unix:path=$scratch/session-bus" \
    --print-address=3 3>"$scratch/bus-address" 2>"$scratch/session-bus.log" &
desktop_started $!
desktop_await_file "$scratch/bus-address" || {
    echo "the session bus did not start" >&2
    exit 1
}
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus-address")
export DBUS_SESSION_BUS_ADDRESS
# The window manager reparents the game's window, which is how Qt came to
# misplace it.
desktop_start_x 1024x768

# The AT-SPI bus, as a desktop with a screen reader on has it. Its registry
# is started by the bus when the first client asks for it.
"$launcher" --launch-immediately --a11y=1 --screen-reader=1 >"$scratch/launcher.log" 2>&1 &
launcher_index=${#pids[@]}
desktop_started $!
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
[ -n "$a11y_daemon" ] && pids=("${pids[@]:0:launcher_index}" "$a11y_daemon" "${pids[@]:launcher_index}")

# The registry, started now so that its process is known and stopped too.
dbus-send --bus="$a11y_address" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.StartServiceByName string:org.a11y.atspi.Registry uint32:0 >/dev/null
registry=$(bus_process org.a11y.atspi.Registry)
[ -n "$registry" ] || {
    echo "the AT-SPI registry did not start" >&2
    exit 1
}
desktop_started "$registry"

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$game" >"$scratch/game.log" 2>&1 &
game_pid=$!
desktop_started "$game_pid"

if [ -n "$with_orca" ]; then
    # The speech server, on a socket of its own, speaking into libao's null
    # device (PulseAudio's default output would wait for a sound server).
    mkdir -p "$scratch/speechd/log"
    cp -r /etc/speech-dispatcher/. "$scratch/speechd/conf"
    cat >>"$scratch/speechd/conf/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
DefaultModule espeak-ng
CONF
    echo "default_driver=null" >"$HOME/.libao"
    export SPEECHD_ADDRESS=unix_socket:$scratch/speechd/socket
    speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
        --socket-path "$scratch/speechd/socket" --config-dir "$scratch/speechd/conf" \
        --log-dir "$scratch/speechd/log" --pid-file "$scratch/speechd/pid" \
        >"$scratch/speechd/out.log" 2>&1 &
    desktop_started $!
    for _ in $(seq 100); do
        [ -S "$scratch/speechd/socket" ] && break
        sleep 0.1
    done
    [ -S "$scratch/speechd/socket" ] || {
        echo "the speech server did not start:" >&2
        cat "$scratch/speechd/out.log" >&2
        exit 1
    }
    # Orca writes its debug output through a terminal, which Python writes a
    # line at a time (to a file, it would hold back the last few kilobytes);
    # script (bsdutils) copies the terminal to the file as it comes.
    script --quiet --flush --command "orca --replace --user-prefs '$scratch/orca' \
        --debug-file=/dev/tty" "$scratch/orca.debug" </dev/null >"$scratch/orca.log" 2>&1 &
    desktop_started $!
    for _ in $(seq 300); do
        grep -q "SPEECH OUTPUT: 'Screen reader on." "$scratch/orca.debug" 2>/dev/null && break
        sleep 0.1
    done
    grep -q "SPEECH OUTPUT: 'Screen reader on." "$scratch/orca.debug" 2>/dev/null || {
        echo "Orca did not start:" >&2
        tail -n 20 "$scratch/orca.log" >&2
        exit 1
    }
    export ORCA_DEBUG=$scratch/orca.debug
fi

started=$(date +%s.%N)
status=0
ABACURO_PID=$game_pid "$python" "$client" || status=$?
finished=$(date +%s.%N)
echo "AT-SPI client ran for $(awk -v a="$started" -v b="$finished" 'BEGIN { printf "%.1f", b - a }') s"

if [ -n "${ORCA_DEBUG_COPY:-}" ] && [ -n "$with_orca" ]; then
    cp "$scratch/orca.debug" "$ORCA_DEBUG_COPY"
    cp "$scratch/speechd/log/speech-dispatcher.log" "$ORCA_DEBUG_COPY.speechd" 2>/dev/null || true
fi
if [ -n "${ORCA_LOG:-}" ]; then
    sleep 1 # the last events reach Orca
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
