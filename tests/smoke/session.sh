# Sourced by the scripts that run on a virtual X server of their own. Those that run the real program take all
# of it: the Xvfb, the device stand-in on a free loopback port, the program against it, its main window found,
# and its close by Alt+F4 checked; underxvfb.sh takes only the X server and the clean-up.
# The sourcing script sets `set -euo pipefail` and a name for its messages in $session_name.

# A clean session: no desktop bus to start on demand, a runtime directory of our own.
export DBUS_SESSION_BUS_ADDRESS=disabled:
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
pid=""
xvfb=""
standin_pid=""
wm=""
session_cleanup() {
    if [ -n "$pid" ]; then
        # A program that lost its display may not end on TERM.
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 20); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    if [ -n "$standin_pid" ]; then kill "$standin_pid" 2>/dev/null || true; fi
    if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$XDG_RUNTIME_DIR"
}
trap session_cleanup EXIT
# SDL, X11 and fontconfig keep allocations for the life of the process; leak checks belong to the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
    echo "$session_name: $*" >&2
    exit 1
}

# await_up PID TRIES COMMAND...: runs COMMAND every 0.1 s, at most TRIES times, while process PID lives; true
# once it succeeds.
await_up() {
    local pid=$1 tries=$2 _
    shift 2
    for _ in $(seq 1 "$tries"); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# start_xvfb: our own X server, on display $DSP_XVFB_DISPLAY when set, else on a number it picks itself
# (-displayfd), so parallel runs never collide; its screen is $xvfb_screen when the sourcing script sets it.
# -noreset: by default the server resets when its last client leaves, and a client that connects meanwhile is
# refused (SDL then takes its offscreen driver).
start_xvfb() {
    local screen=${xvfb_screen:-2600x1400x24} try
    # A loaded machine can be slow to start the server, or make it fail: it is given 30 s, and tried three times.
    for try in 1 2 3; do
        : >"$XDG_RUNTIME_DIR/display"
        if [ -n "${DSP_XVFB_DISPLAY:-}" ]; then
            Xvfb ":$DSP_XVFB_DISPLAY" -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset \
                2>>"$XDG_RUNTIME_DIR/xvfb.log" &
            xvfb=$!
            await_up "$xvfb" 300 xdpyinfo -display ":$DSP_XVFB_DISPLAY" >/dev/null 2>&1 &&
                echo "$DSP_XVFB_DISPLAY" >"$XDG_RUNTIME_DIR/display"
        else
            Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset 3>"$XDG_RUNTIME_DIR/display" \
                2>>"$XDG_RUNTIME_DIR/xvfb.log" &
            xvfb=$!
            await_up "$xvfb" 300 test -s "$XDG_RUNTIME_DIR/display" || true
        fi
        [ -s "$XDG_RUNTIME_DIR/display" ] && kill -0 "$xvfb" 2>/dev/null && break
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    done
    [ -s "$XDG_RUNTIME_DIR/display" ] && kill -0 "$xvfb" 2>/dev/null ||
        fail "Xvfb did not start: $(tail -n 5 "$XDG_RUNTIME_DIR/xvfb.log")"
    DISPLAY=":$(head -n 1 "$XDG_RUNTIME_DIR/display")"
    export DISPLAY
}

# start_openbox: a real window manager on the X server, with a home of its own, once it manages the screen.
start_openbox() {
    mkdir -p "$XDG_RUNTIME_DIR/home"
    HOME=$XDG_RUNTIME_DIR/home openbox --sm-disable >"$XDG_RUNTIME_DIR/openbox.log" 2>&1 &
    wm=$!
    await_up "$wm" 100 wm_manages_screen || fail "openbox did not start: $(tail -n 5 "$XDG_RUNTIME_DIR/openbox.log")"
}
wm_manages_screen() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

hex() { printf '0x%x' "$1"; }

# unused_display: a display number with no server, far above those Xvfb -displayfd picks (from 0 up), so that it
# stays free for a while: a server can have it again after its first one was killed.
unused_display() {
    local candidate
    for candidate in $(shuf -i 300-999 -n 50); do
        if [ ! -e "/tmp/.X$candidate-lock" ] && [ ! -e "/tmp/.X11-unix/X$candidate" ]; then
            echo "$candidate"
            return
        fi
    done
    fail "no unused display number"
}

# start_standin STANDIN [ARGS...]: the stand-in on a free port ($port); its log goes to $standin_log.
standin_log=$XDG_RUNTIME_DIR/standin.log
start_standin() {
    local standin=$1
    shift
    port=""
    for candidate in $(shuf -i 20000-60000 -n 20); do
        "$standin" --port "$candidate" "$@" >"$standin_log" 2>&1 &
        standin_pid=$!
        sleep 0.3
        if kill -0 "$standin_pid" 2>/dev/null; then port=$candidate; break; fi
        standin_pid=""
    done
    [ -n "$port" ] || fail "the device stand-in did not start"
}

# start_program PROGRAM [ENV...]: the program against the stand-in, with the environment variables ENV (NAME=VALUE)
# added; its main window's id in $wid, its place and size in $x $y $width $height. The stand-in identifies itself
# at once, so the model chooser closes by itself. Its standard error goes to the file $program_stderr when that is
# set.
start_program() {
    env "${@:2}" "$1" --device "127.0.0.1:$port" 2>>"${program_stderr:-/dev/stderr}" &
    pid=$!
    wid=""
    local props
    for _ in $(seq 1 200); do
        # Of the windows named after the program (so is a dialog without a title of its own), the one with the
        # program's icon that is no dialog. A window manager may give every window an icon, and the model
        # chooser, shown while the main window starts, is no one's dialog: the main window is also wider than
        # 1000 pixels (1272 at 96 DPI; the chooser 548 at most).
        for w in $(xdotool search --onlyvisible --name '^DSP Console$' 2>/dev/null || true); do
            props=$(xprop -len 4 -id "$w" _NET_WM_ICON _NET_WM_WINDOW_TYPE 2>/dev/null || true)
            grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$props" && grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' <<<"$props" &&
                [ "$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ {print $2}')" -gt 1000 ] 2>/dev/null || continue
            wid=$w
            break
        done
        [ -n "$wid" ] && break
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
        sleep 0.1
    done
    [ -n "$wid" ] || fail "no main window within 20 s"
    local info
    info=$(xwininfo -id "$wid")
    width=$(awk '/Width:/ {print $2}' <<<"$info")
    height=$(awk '/Height:/ {print $2}' <<<"$info")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
}

# await_standin_log PATTERN SECONDS: waits until a line of the stand-in's log matches PATTERN; false when none has
# within SECONDS.
await_standin_log() {
    for _ in $(seq 1 $(($2 * 10))); do
        grep -q "$1" "$standin_log" && return 0
        sleep 0.1
    done
    grep -q "$1" "$standin_log"
}

# await_in_step SECONDS: waits until the program is in step with the stand-in after the connection's full read, from
# when the push writes each edit at once and a close sends what is pending; false when it is not within SECONDS. The
# read's progress dialog shows before the program asks for the names (the stand-in's "rx 1A") and closes once
# both images are read.
await_in_step() {
    await_standin_log '^rx 1A ' "$1" || return 1
    for _ in $(seq 1 $(($1 * 10))); do
        the_dialog || return 0
        sleep 0.1
    done
    return 1
}

# await_exit SECONDS: waits until the program ends, its exit code then in $rc; false when it still runs after
# SECONDS.
await_exit() {
    for _ in $(seq 1 $(($1 * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && return 1
    set +e
    wait "$pid"
    rc=$?
    set -e
    pid=""
}

# kill_display PID WHAT: kills PID (the program's X server or compositor, named WHAT) and waits until the program
# ends by itself, within 2 s (the program's own limit is 1.5 s); its exit code then in $rc, the time it took in
# $took_ms.
kill_display() {
    local start
    kill -9 "$1"
    wait "$1" 2>/dev/null || true
    start=$(date +%s%N)
    await_exit 2 || fail "still running 2 s after its $2 was killed"
    took_ms=$((($(date +%s%N) - start) / 1000000))
}

# lock_released LOCK: the instance lock LOCK was made, and no process holds it.
lock_released() {
    [ -e "$1" ] || fail "no instance lock at $1"
    flock -n "$1" true || fail "the instance lock $1 is still held"
}

# the_dialog: the one window of the program shown beside the main window, in $dialog; false while there is none.
the_dialog() {
    local w
    dialog=""
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
        [ "$w" = "$wid" ] && continue
        [ -z "$dialog" ] || fail "two windows beside the main window: $dialog and $w"
        dialog=$w
    done
    [ -n "$dialog" ]
}

# await_dialog WHAT: waits until a dialog shows, within 10 s.
await_dialog() {
    for _ in $(seq 1 100); do
        the_dialog && return 0
        sleep 0.1
    done
    fail "no $1 within 10 s"
}

# band1_stepped: the stand-in received a write of the main image that sets bytes 81..82 (CH1's band 1 gain) to
# 00 95, one step up from 0 dB (the gain byte counts down from 150); its log needs --log-bytes. A line:
# rx 11 len L: 11 HI LO N BYTES...
band1_stepped() {
    awk 'function hex(h,  i, v) { v = 0; for (i = 1; i <= length(h); i++) v = v * 16 + index("0123456789ABCDEF", substr(h, i, 1)) - 1; return v }
        $1 == "rx" && $2 == "11" && NF >= 9 {
            addr = hex($6) * 256 + hex($7); n = hex($8)
            if (addr <= 81 && 82 < addr + n && hex($(9 + 81 - addr)) == 0 && hex($(9 + 82 - addr)) == 149) found = 1
        } END { exit !found }' "$standin_log"
}

# step_band1: a click into CH1's band 1 gain edit, at (157, 313), 30 x 13 in the window at 96 DPI, and Up.
step_band1() {
    xdotool mousemove $((x + 172)) $((y + 319)) click 1
    sleep 0.5
    xdotool key Up
}

# close_program: Alt+F4 with the pointer over the window (which has the focus without a window manager); the
# program must end within 10 s with exit code 0.
close_program() {
    xdotool mousemove $((x + 100 * ${dpi:-96} / 96)) $((y + 100 * ${dpi:-96} / 96))
    xdotool key alt+F4
    await_exit 10 || fail "the program did not end within 10 s of Alt+F4"
    [ "$rc" = 0 ] || fail "exit code $rc after close, expected 0"
}
