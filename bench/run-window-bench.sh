#!/usr/bin/env bash
# The drill window's benchmarks, with the figures printed at the end:
#  1. a digit key typed on picMain, handled and repainted (in process, offscreen);
#  2. time from exec to the first painted frame and peak memory (RSS), under
#     Xvfb, side by side with a bare Qt window of the same size with one
#     picture (the floor);
#  3. idle CPU of the running game over 10 seconds.
# Usage: bash bench/run-window-bench.sh [build folder, default: build]
# Needs Xvfb (package xvfb) and GNU time (package time).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-15}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target abacuro bench_window_keys bench_floor_window >/dev/null

game=$build/window/abacuro
floor=$build/bench/bench_floor_window

scratch=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
# The game's settings and Qt's runtime files stay in the scratch folder.
export XDG_CONFIG_HOME=$scratch/config
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== 1. digit key, handled and repainted (offscreen, in process)"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_window_keys" 2>/dev/null

echo "== 2. start-up under Xvfb: exec to first painted frame, peak RSS ($runs runs each)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$scratch/display")
export QT_QPA_PLATFORM=xcb

# One start: prints "<microseconds to first paint> <peak RSS in kB>".
start_once() {
    local start painted
    start=$(date +%s%6N)
    ABACURO_BENCH_FIRST_PAINT=1 /usr/bin/time -v -o "$scratch/time.txt" "$@" >"$scratch/out.txt" 2>/dev/null
    painted=$(awk '/^first-paint-us/ { print $2 }' "$scratch/out.txt")
    echo "$((painted - start)) $(awk -F': ' '/Maximum resident set size/ { print $2 }' "$scratch/time.txt")"
}

: >"$scratch/floor.txt"
: >"$scratch/text.txt"
: >"$scratch/game.txt"
start_once "$floor" >/dev/null # warm the file cache for all three
start_once "$floor" --with-text >/dev/null
start_once "$game" >/dev/null
for _ in $(seq "$runs"); do
    start_once "$floor" >>"$scratch/floor.txt"
    start_once "$floor" --with-text >>"$scratch/text.txt"
    start_once "$game" >>"$scratch/game.txt"
done
floor_ms=$(awk '{ print $1 / 1000 }' "$scratch/floor.txt" | median)
game_ms=$(awk '{ print $1 / 1000 }' "$scratch/game.txt" | median)
floor_kb=$(awk '{ print $2 }' "$scratch/floor.txt" | median)
game_kb=$(awk '{ print $2 }' "$scratch/game.txt" | median)
awk -v f="$floor_ms" -v g="$game_ms" 'BEGIN { printf "first frame: game %.1f ms, floor %.1f ms, ratio %.2f (target 1.3)\n", g, f, g / f }'
awk -v f="$floor_kb" -v g="$game_kb" 'BEGIN { printf "peak RSS:    game %.1f MB, floor %.1f MB, ratio %.2f (target 1.3)\n", g / 1024, f / 1024, g / f }'
text_ms=$(awk '{ print $1 / 1000 }' "$scratch/text.txt" | median)
awk -v f="$text_ms" -v g="$game_ms" 'BEGIN { printf "for reference, against the floor with one line of text: %.1f ms, ratio %.2f\n", f, g / f }'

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
