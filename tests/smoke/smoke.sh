#!/usr/bin/env bash
# smoke.sh PROGRAM SCREENSHOT STANDIN [DPI]: runs PROGRAM on its own Xvfb at DPI (96 unless given), checks that its
# main window appears at its size for that DPI (the skin's 1272x676 at 96) painted with the skin's background, closes
# it with Alt+F4 and expects exit code 0; every window it shows has a title.
set -euo pipefail
program=$1
shot=$2
standin=$3
dpi=${4:-96}
export DSP_CONSOLE_DPI=$dpi
# The window's size: its controls and the skin's margin, the skin's 1272 x 676 at 96 DPI (windowsfit_test checks
# the rule at every DPI).
case $dpi in
    96) want_w=1272 want_h=676 ;;
    192) want_w=2370 want_h=1392 ;;
    *) echo "smoke: no size known for $dpi DPI" >&2; exit 2 ;;
esac
session_name=smoke
. "$(dirname "$0")/session.sh"
start_xvfb
start_standin "$standin"
start_program "$program"
[ "$width" = "$want_w" ] && [ "$height" = "$want_h" ] || fail "main window is ${width}x${height}, expected ${want_w}x${want_h}"

# Every window it shows has a title in both of the desktop's properties (a task switcher lists it by name): the main
# window, and the progress dialog of the first read while it is open.
titled=0
for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    # A window that went meanwhile (the progress dialog ends with the read) has nothing left to ask.
    names=$(xprop -id "$w" WM_NAME _NET_WM_NAME 2>/dev/null) || continue
    [ "$(grep -c ' = "[^"]' <<<"$names")" = 2 ] || fail "window $w has no title: $names"
    [ "$w" = "$wid" ] && titled=1
done
[ "$titled" = 1 ] || fail "the main window $wid was not found by the program's pid"

# The first paint may lag the map a little.
colour=""
for _ in $(seq 1 30); do
    sleep 0.2
    import -window root "$shot"
    # The skin's point (10, 400), where it shows the plain background, at this DPI.
    colour=$(convert "$shot" -format "%[pixel:p{$((x + 10 * dpi / 96)),$((y + 400 * dpi / 96))}]" info:)
    [ "$colour" = "srgb(33,44,61)" ] && break
done
[ "$colour" = "srgb(33,44,61)" ] || fail "background at the skin's (10,400) is $colour, expected srgb(33,44,61)"

# Real key events (XTEST). The stand-in's full read runs under a modal progress dialog first; keys to the main
# window wait for its end.
sleep 3
close_program
echo "smoke: ok (window ${width}x${height} at ${x},${y}, background $colour, $titled titled windows)"
