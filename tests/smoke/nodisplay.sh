#!/usr/bin/env bash
# nodisplay.sh PROGRAM STANDIN: without the desktop's display the program says so in one line on standard error and
# exits 1 before its link starts (the stand-in hears nothing): no DISPLAY, a DISPLAY with no server behind it, and
# SDL told to use its offscreen or dummy driver beside a live X server.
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

# refused ENV... EXPECTED: the program with ENV (DISPLAY unset unless given) exits 1 with one line holding EXPECTED.
refused() {
    local expected=${*: -1} err=$XDG_RUNTIME_DIR/refused.err code=0
    env -u DISPLAY -u WAYLAND_DISPLAY "${@:1:$#-1}" timeout 20 "$program" --device "127.0.0.1:$port" 2>"$err" ||
        code=$?
    [ "$code" = 1 ] || fail "'${*:1:$#-1}': exit code $code, expected 1 ($(cat "$err"))"
    [ "$(wc -l <"$err")" = 1 ] && grep -qF "$expected" "$err" || fail "'${*:1:$#-1}': standard error: $(cat "$err")"
}
refused "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
refused DISPLAY="$nowhere" "cannot open the display $nowhere"
refused DISPLAY="$live" SDL_VIDEODRIVER=offscreen "SDL_VIDEODRIVER=offscreen gives SDL's \"offscreen\" driver"
refused DISPLAY="$live" SDL_VIDEODRIVER=dummy "SDL_VIDEODRIVER=dummy gives SDL's \"dummy\" driver"

# A link that had started would have asked the stand-in for the device's status at once.
sleep 1
if grep -q '^rx ' "$standin_log"; then fail "the stand-in was reached: $(head -n 3 "$standin_log")"; fi
echo "nodisplay: ok"
