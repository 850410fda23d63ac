#!/usr/bin/env bash
# The drill window's benchmarks, with the figures printed at the end:
#  1. a digit key typed on picMain, handled and repainted (in process, offscreen);
#  2. time from exec to the first painted frame and peak memory (RSS) up to
#     that frame, under Xvfb with a session bus of the bench's own, as a new
#     user's desktop has them; also the peak over the whole short run, which
#     counts what the program does after its first paint and on its way out. The game and two floors start in turn: a bare Qt window of the same
#     size with one picture, and the same window with a line of text and two
#     push buttons in the game's face (the floor the targets are set against);
#  3. idle CPU of the running game over 10 seconds.
# Usage: [RUNS=21] [BEFORE=/path/to/abacuro] [JOURNAL=file] [CLASS=folder] bash bench/run-window-bench.sh [build folder]
#  RUNS     starts of each program in part 2 (default 21);
#  BEFORE   other game binaries, separated by blanks, e.g. of older commits,
#           timed in the same interleaved run, each printed as a row of its own;
#  JOURNAL  a practice journal that every game started reads as the user's own
#           (a copy), e.g. one of 10^6 answers with a plan on, made by
#           bench_history_generator FILE --plan; without it, none.
#  CLASS    a folder with a child's class file (class-1.json) and libpq's password
#           file (.pgpass): every game started is joined to that class and ships to
#           its server (see bench/run-window-bench-class.sh); without it, no class.
# Needs Xvfb (package xvfb), dbus-daemon (package dbus-daemon) and GNU time
# (package time).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-21}
before=${BEFORE:-}
target=1.15

read -r -a befores <<<"$before"
for binary in "${befores[@]}"; do
    if [ ! -x "$binary" ]; then
        echo "BEFORE: $binary is not an executable" >&2
        exit 2
    fi
done
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target abacuro bench_window_keys bench_floor_window >/dev/null

game=$build/bin/abacuro
floor=$build/bench/bench_floor_window

scratch=$(mktemp -d)
xvfb_pid=
bus_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
# The game's settings, its practice journal and Qt's runtime files stay in
# the scratch folder.
export XDG_CONFIG_HOME=$scratch/config
export XDG_DATA_HOME=$scratch/data
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
if [ -n "${JOURNAL:-}" ]; then
    mkdir -p "$XDG_DATA_HOME/Abacuro"
    cp "$JOURNAL" "$XDG_DATA_HOME/Abacuro/history.sqlite"
fi
if [ -n "${CLASS:-}" ]; then
    mkdir -p "$XDG_CONFIG_HOME/Abacuro"
    cp "$CLASS/class-1.json" "$XDG_CONFIG_HOME/Abacuro/"
    export PGPASSFILE=$CLASS/.pgpass
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== 1. digit key, handled and repainted (offscreen, in process)"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_window_keys" 2>/dev/null

echo "== 2. start-up under Xvfb and a session bus: exec to first painted frame, peak RSS to it and over the run ($runs starts each, interleaved)"
# -noreset: an X server resets itself when its last client leaves, which a
# desktop's server, with the session's clients always connected, never does.
# Without it every start would meet the server still busy (some 15 ms) with
# the reset after the program before.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
# A desktop session has its bus running; without one, D-Bus would start one
# on the fly inside the measured process tree.
dbus-daemon --session --nofork --address="unix:path=$scratch/session-bus" \
    --print-address=4 4>"$scratch/bus-address" 2>/dev/null &
bus_pid=$!
for _ in $(seq 50); do
    [ -s "$scratch/display" ] && [ -s "$scratch/bus-address" ] && break
    sleep 0.1
done
if [ ! -s "$scratch/display" ] || [ ! -s "$scratch/bus-address" ]; then
    echo "Xvfb or the session bus did not start" >&2
    exit 1
fi
export DISPLAY=:$(cat "$scratch/display")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/bus-address")
export DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb

# One start: prints "<microseconds to first paint> <peak RSS in kB to it> <peak RSS in kB of the run>".
start_once() {
    local start painted
    start=$(date +%s%6N)
    ABACURO_BENCH_FIRST_PAINT=1 /usr/bin/time -v -o "$scratch/time.txt" "$@" >"$scratch/out.txt" 2>/dev/null
    painted=$(awk '/^first-paint-us/ { print $2 }' "$scratch/out.txt")
    peak=$(awk '/^first-paint-peak-kb/ { print $2 }' "$scratch/out.txt")
    echo "$((painted - start)) ${peak:-0} $(awk -F': ' '/Maximum resident set size/ { print $2 }' "$scratch/time.txt")"
}

# The programs of the run, each with the name of its row and its command.
names=(floor text game)
commands=("$floor" "$floor --with-text" "$game")
for i in "${!befores[@]}"; do
    names+=("before$i")
    commands+=("${befores[$i]}")
done
count=${#names[@]}
for i in "${!names[@]}"; do
    : >"$scratch/${names[$i]}.txt"
    # shellcheck disable=SC2086 # a command is a program and its arguments
    start_once ${commands[$i]} >/dev/null # warms the file cache
done
# Each round starts one program further on, so that no program always comes
# first in a round.
for round in $(seq 0 $((runs - 1))); do
    for step in $(seq 0 $((count - 1))); do
        i=$(((round + step) % count))
        # shellcheck disable=SC2086
        start_once ${commands[$i]} >>"$scratch/${names[$i]}.txt"
    done
done

ms() { awk '{ print $1 / 1000 }' "$scratch/$1.txt" | median; }
kb() { awk '{ print $2 }' "$scratch/$1.txt" | median; }
run_kb() { awk '{ print $3 }' "$scratch/$1.txt" | median; }
text_ms=$(ms text)
text_kb=$(kb text)
text_run_kb=$(run_kb text)
printf '%-44s %10s %6s %11s %6s %11s %6s\n' "median of $runs starts" "first frame" "ratio" \
    "RSS to it" "ratio" "RSS of run" "ratio"
row() {
    awk -v label="$1" -v ms="$2" -v kb="$3" -v rkb="$4" -v fms="$text_ms" -v fkb="$text_kb" \
        -v frkb="$text_run_kb" 'BEGIN {
        printf "%-44s %8.1f ms %6.2f %8.1f MB %6.2f %8.1f MB %6.2f\n", label, ms, ms / fms,
               kb / 1024, kb / fkb, rkb / 1024, rkb / frkb }'
}
row "floor, bare window with one picture" "$(ms floor)" "$(kb floor)" "$(run_kb floor)"
row "floor with text and buttons (the reference)" "$text_ms" "$text_kb" "$text_run_kb"
row "game ($game)" "$(ms game)" "$(kb game)" "$(run_kb game)"
for i in "${!befores[@]}"; do
    row "before (${befores[$i]})" "$(ms "before$i")" "$(kb "before$i")" "$(run_kb "before$i")"
done
echo "RSS to it: the peak up to the first frame (0 for a build whose probe does not say it)"
echo "target: game at most $target times the floor with text and buttons, for both"

echo "== 3. idle CPU of the running game over 10 s (under Xvfb, clock ticking)"
"$game" >/dev/null 2>&1 &
game_pid=$!
sleep 3
# utime + stime in clock ticks (fields 14 and 15, counted after the command name).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# Time on a CPU in nanoseconds, summed over the process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
ticks_before=$(cpu_ticks "$game_pid")
ns_before=$(cpu_ns "$game_pid")
sleep 10
ticks_after=$(cpu_ticks "$game_pid")
ns_after=$(cpu_ns "$game_pid")
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=
awk -v t=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" \
    -v ns=$((ns_after - ns_before)) 'BEGIN {
        printf "idle CPU: %.3f %% of a core (utime+stime %d ticks in 10 s; scheduler %.1f ms), target 0.2 %%\n",
               ns / 1e8, t, ns / 1e6 }'
