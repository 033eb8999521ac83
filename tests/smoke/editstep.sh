#!/usr/bin/env bash
# editstep.sh PROGRAM STANDIN: runs PROGRAM on its own Xvfb at 96 DPI against the device stand-in, waits for the
# full read, clicks CH1's band 1 gain edit, presses Up, and expects the stand-in to receive that band's gain one
# step up (device image bytes 81..82 from 00 96 at 0 dB to 00 95); then closes the window with Alt+F4 and expects
# exit code 0.
# Skips (77) where Xvfb or xdotool is missing.
set -euo pipefail
program=$1
standin=$2
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "editstep: $tool missing, skipped"; exit 77; }
done
export DSP_CONSOLE_DPI=96
session_name=editstep
. "$(dirname "$0")/session.sh"
start_xvfb
start_standin "$standin" --log-bytes
start_program "$program"

# The names request follows the main image's read; the routing read after it is one short answer.
await_in_step 30 || fail "not in step within 30 s of the start: $(tail -n 5 "$standin_log")"

step_band1
for _ in $(seq 1 150); do
    band1_stepped && break
    sleep 0.1
done
band1_stepped ||
    fail "the stand-in received no step of CH1 band 1's gain within 15 s; its log: $(tail -n 5 "$standin_log")"
close_program
echo "editstep: ok"
