#!/usr/bin/env bash
# The progress program with and without a parent's lock, on a real X server with a
# window manager, used by keys as a parent would (xdotool): with no lock its window opens
# at once; with one, the PIN prompt comes first, a wrong PIN opens nothing, the right one
# opens the window, and Escape ends the program with exit code 1.
# Usage: bash run-progress-lock-test.sh PROGRESS SETTER
#   PROGRESS  the progress program (build/bin/abacuro-progress)
#   SETTER    the test's parent_lock_set
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xprop is not installed. Everything
# it starts runs in a temporary folder and is stopped by process id at the end.
set -euo pipefail
progress=${1:?usage: run-progress-lock-test.sh PROGRESS SETTER}
setter=${2:?usage: run-progress-lock-test.sh PROGRESS SETTER}

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../testsupport/private-desktop.sh
source "$here/../../testsupport/private-desktop.sh"
desktop_require Xvfb openbox xdotool xprop

desktop_after_stop() {
    if [ "$1" -ne 0 ] && [ -s "$scratch/progress.log" ]; then
        echo "--- the program's output:" >&2
        cat "$scratch/progress.log" >&2
    fi
}
desktop_begin
unset DBUS_SESSION_BUS_ADDRESS
desktop_start_x 1280x1024

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
progress_shown() { shown '^Abacuro  -  Practice progress$'; }
prompt_shown() { shown "^Abacuro - Parent's lock\$"; }
# Types keys into the prompt, as a parent does, then Enter.
type_pin() {
    xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "^Abacuro - Parent's lock\$" | head -n 1)"
    xdotool type --delay 50 "$1"
    xdotool key Return
}
start() {
    QT_QPA_PLATFORM=xcb "$progress" >>"$scratch/progress.log" 2>&1 &
    pid=$!
    desktop_started "$pid"
}
stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# No lock: the window, no prompt.
start
desktop_await progress_shown || fail "without a lock the progress window did not open"
prompt_shown && fail "without a lock the PIN was asked"
stop

"$setter" 2487

# A wrong PIN opens nothing; the right one opens the window.
start
desktop_await prompt_shown || fail "with a lock no PIN was asked"
progress_shown && fail "the progress window opened before the PIN"
type_pin 1111
sleep 1
prompt_shown || fail "a wrong PIN closed the prompt"
progress_shown && fail "a wrong PIN opened the progress window"
type_pin 2487
desktop_await progress_shown || fail "the right PIN did not open the progress window"
prompt_shown && fail "the prompt stayed open after the right PIN"
stop

# Escape: nothing opens and the program ends with 1.
start
desktop_await prompt_shown || fail "with a lock no PIN was asked"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "^Abacuro - Parent's lock\$" | head -n 1)"
xdotool key Escape
gone() { ! kill -0 "$pid" 2>/dev/null; }
desktop_await gone || fail "Escape at the prompt did not end the program"
status=0
wait "$pid" || status=$?
[ "$status" -eq 1 ] || fail "Escape at the prompt ended the program with $status, not 1"

[ "$failures" -eq 0 ] || exit 1
echo "the progress program asks for the parent's PIN"
