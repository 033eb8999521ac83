#!/usr/bin/env bash
# nodisplay.sh PROGRAM STANDIN: without the desktop's display the program says in one line on standard error what is
# missing and what to do, with no other line (no library's), and exits 1 before its link starts (the stand-in hears
# nothing): no DISPLAY, a DISPLAY with no server behind it (with and without XDG_RUNTIME_DIR, which a Wayland
# library would ask for aloud), a WAYLAND_DISPLAY with no compositor behind it or without XDG_RUNTIME_DIR to find it
# in, and SDL told to use its offscreen or dummy driver beside a live X server.
set -euo pipefail
program=$1
standin=$2
export DSP_CONSOLE_DPI=96
session_name=nodisplay
. "$(dirname "$0")/session.sh"
start_xvfb
start_standin "$standin"
live=$DISPLAY
nowhere=:$(unused_display)

# refused EXPECTED [ENV]...: the program with the environment changed by env's arguments ENV (DISPLAY and
# WAYLAND_DISPLAY unset unless given) exits 1, its standard error the one line "dsp-console: cannot create the main
# window: EXPECTED".
refused() {
    local expected="dsp-console: cannot create the main window: $1" err=$XDG_RUNTIME_DIR/refused.err code=0
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout 20 "$program" --device "127.0.0.1:$port" 2>"$err" || code=$?
    [ "$code" = 1 ] || fail "'$*': exit code $code, expected 1 ($(cat "$err"))"
    [ "$(cat "$err")" = "$expected" ] || fail "'$*': standard error: $(cat "$err"); expected: $expected"
}
advice="; set DISPLAY or WAYLAND_DISPLAY to the desktop's display, or run the console inside a desktop session"
refused "no display: neither DISPLAY nor WAYLAND_DISPLAY is set$advice"
refused "cannot open the display $nowhere (DISPLAY)$advice" DISPLAY="$nowhere"
refused "cannot open the display $nowhere (DISPLAY)$advice" -u XDG_RUNTIME_DIR DISPLAY="$nowhere"
refused "cannot open the display wayland-nowhere (WAYLAND_DISPLAY)$advice" WAYLAND_DISPLAY=wayland-nowhere
refused "no display: WAYLAND_DISPLAY=wayland-nowhere lies in XDG_RUNTIME_DIR, which is not set to a folder$advice" \
    -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-nowhere
refused "cannot open the display $nowhere (DISPLAY) nor wayland-nowhere (WAYLAND_DISPLAY)$advice" \
    DISPLAY="$nowhere" WAYLAND_DISPLAY=wayland-nowhere
for driver in offscreen dummy; do
    why="SDL_VIDEODRIVER=$driver gives SDL's \"$driver\" driver, not the desktop's display (x11 or wayland)"
    refused "$why; unset it or name one of those" DISPLAY="$live" SDL_VIDEODRIVER=$driver
done

# A link that had started would have asked the stand-in for the device's status at once.
sleep 1
if grep -q '^rx ' "$standin_log"; then fail "the stand-in was reached: $(head -n 3 "$standin_log")"; fi
echo "nodisplay: ok"
