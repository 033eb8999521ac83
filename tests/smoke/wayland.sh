#!/usr/bin/env bash
# wayland.sh PROGRAM SCREENSHOT STANDIN: runs PROGRAM on SDL's wayland driver, on a compositor (weston, nested in its
# own Xvfb) whose output has a scale of 2, against the device stand-in. The console draws at 96 DPI there and the
# compositor doubles its pixels: its main window shows the skin's 96-DPI pixels, each one twice as large. Killing
# the compositor then ends the program within 2 s (SDL turns the lost connection into a quit event), its instance
# lock released.
# Fails where weston is missing (scripts/install-deps installs it): an entry labelled xvfb must run.
set -euo pipefail
program=$1
shot=$2
standin=$3
command -v weston >/dev/null || { echo "wayland: weston missing (scripts/install-deps installs it)" >&2; exit 1; }
unset DSP_CONSOLE_DPI
session_name=wayland
# The output is 1600 x 1000 in its logical pixels, 3200 x 2000 on the X server: wide enough for the main window
# at 120 DPI (1460 x 865), which a console taking 96 x the scale for its DPI would open.
xvfb_screen=3200x2000x24
. "$(dirname "$0")/session.sh"
weston=""
trap '[ -z "$weston" ] || kill "$weston" 2>/dev/null || true; session_cleanup' EXIT
start_xvfb
start_standin "$standin"

socket=wayland-smoke
weston --backend=x11-backend.so --socket="$socket" --width=1600 --height=1000 --scale=2 --use-pixman \
    --idle-time=0 >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
weston=$!
await_up "$weston" 100 test -S "$XDG_RUNTIME_DIR/$socket" || true
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(tail -n 5 "$XDG_RUNTIME_DIR/weston.log")"

program_stderr=$XDG_RUNTIME_DIR/program.err
env -u DISPLAY WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland "$program" --device "127.0.0.1:$port" \
    2>"$program_stderr" &
pid=$!

# The compositor places the window where it likes: it is found by the skin's plain background, which at 96 DPI
# spans 1270 x 637 pixels from the window's (1, 38). Each of the skin's points below then has its 96-DPI colour
# at twice its place: the background, the graph, a trace's colour swatch, the title strip.
points=(10,400 200,100 137,53 20,20)
colours="srgb(33,44,61) srgb(15,23,32) srgb(91,43,54) srgb(23,31,44)"
grab=$XDG_RUNTIME_DIR/screen.ppm  # quicker to write and read than a PNG
shown() {
    local w h bx by at="" point got
    import -window root "$grab"
    read -r w h bx by < <(convert "$grab" -fill black +opaque "srgb(33,44,61)" -trim -format '%w %h %X %Y' info: \
        2>/dev/null)
    # Scaling blends the outermost pixels with their neighbours.
    if [ $((w - 2540)) -lt -4 ] || [ $((w - 2540)) -gt 4 ] || [ $((h - 1274)) -lt -4 ] || [ $((h - 1274)) -gt 4 ]; then
        why="the skin's background spans ${w}x${h} on the screen, expected 2540x1274 (1270x637 doubled)"
        return 1
    fi
    for point in "${points[@]}"; do
        at+="%[pixel:p{$((bx - 2 + 2 * ${point%,*})),$((by - 76 + 2 * ${point#*,}))}] "
    done
    got=$(convert "$grab" -format "${at% }" info:)
    if [ "$got" != "$colours" ]; then
        why="the skin's points ${points[*]} show $got, expected $colours"
        return 1
    fi
}
# The first read runs under a progress dialog, which the compositor may place over the main window; the names
# request follows it. Beside a CPU hog, with other tests on the same cores, the whole window showed up to 28 s
# after the names request.
await_standin_log '^rx 1A ' 20 || fail "no full read within 20 s"
why="no window"
until_s=$((SECONDS + 60))
until shown; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$program_stderr")"
    [ "$SECONDS" -lt "$until_s" ] || { convert "$grab" "$shot" || true; fail "$why"; }
    sleep 0.2
done
convert "$grab" "$shot"

kill_display "$weston" compositor
weston=""
# SDL's quit event closes it as a quit signal does (0); a crash on the way out would show here.
[ "$rc" = 0 ] || [ "$rc" = 1 ] || fail "exit code $rc after the compositor went: $(cat "$program_stderr")"
lock_released "$XDG_RUNTIME_DIR/dsp-console-${socket//-/_}.lock"
echo "wayland: ok (the window doubled at 96 DPI; ended ${took_ms} ms after the compositor was killed, exit code $rc," \
    "standard error: $(grep -c '' "$program_stderr") lines)"
