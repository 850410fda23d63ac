# Sourced by the test scripts that run a program on a desktop of their own: an X
# server (Xvfb) with the openbox window manager, in a temporary folder that holds
# the user's folders too, so that nothing of the test lands in the real ones.
# Everything started through desktop_started is stopped by process id at the
# end, the last started first, and the folder goes with it.
#
#   desktop_require TOOL...   exits 77 (skipped) unless each tool is installed
#   desktop_begin             makes the folder ($scratch) and the user's folders in it
#   desktop_started PID       stops PID at the end
#   desktop_await_file FILE   waits until FILE has something in it; false after 10 s
#   desktop_await COMMAND...  waits until COMMAND succeeds; false after 10 s
#   desktop_start_x WxH       starts Xvfb and openbox, and exports DISPLAY
#   desktop_for_game GAME     for a test of the game: checks that GAME is a program,
#                             shows the game's output ($scratch/game.log) when the test
#                             fails, and starts a desktop of $screen_width x $screen_height
#   desktop_geometry_of ID    prints x y width height of a window's client area
# A script may define desktop_after_stop, run once everything is stopped, before
# the folder goes (for example to show a log when the test failed).

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

desktop_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}

pids=() # in the order they started; stopped the other way round

desktop_started() {
    pids+=("$@")
}

desktop_cleanup() {
    local status=$? i pid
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
    if declare -F desktop_after_stop >/dev/null; then
        desktop_after_stop "$status" || true
    fi
    rm -rf "$scratch"
    exit "$status"
}

desktop_begin() {
    scratch=$(mktemp -d)
    trap desktop_cleanup EXIT
    export HOME=$scratch/home
    export XDG_RUNTIME_DIR=$scratch/runtime
    export XDG_CONFIG_HOME=$scratch/config
    export XDG_DATA_HOME=$scratch/data
    export XDG_CACHE_HOME=$scratch/cache
    # In English, whatever the desktop speaks: the tests read the programs' texts.
    unset LANGUAGE LC_MESSAGES LANG
    export LC_ALL=C.UTF-8
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
}

desktop_await_file() {
    desktop_await test -s "$1"
}

desktop_await() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

desktop_start_x() {
    # -noreset: the server stays as it is when its last client leaves.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    desktop_started $!
    desktop_await_file "$scratch/display" || {
        echo "Xvfb did not start" >&2
        exit 1
    }
    DISPLAY=:$(head -n 1 "$scratch/display")
    export DISPLAY
    # A window manager, as on a desktop: it reparents the windows and places them.
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    desktop_started $!
    # The window manager is up once it has named itself on the root window.
    desktop_await eval "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" || true
}

desktop_for_game() {
    [ -x "$1" ] || {
        echo "no game binary at $1" >&2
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
}

desktop_geometry_of() {
    xdotool getwindowgeometry --shell "$1" |
        awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } /^WIDTH=/ { w = $2 } /^HEIGHT=/ { h = $2 }
                 END { print x, y, w, h }'
}
