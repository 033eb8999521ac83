#!/usr/bin/env bash
# displayloss.sh PROGRAM STANDIN: runs PROGRAM on its own Xvfb against the device stand-in, kills the X server once
# the link is up, and expects the program to end by itself within 2 s with exit code 1 and a line on standard error,
# its instance lock released. A new X server on the same display then starts the program again, which is not
# refused as a second instance. Last, a change the device has not taken when the display goes is counted on
# standard error.
set -euo pipefail
program=$1
standin=$2
export DSP_CONSOLE_DPI=96
session_name=displayloss
. "$(dirname "$0")/session.sh"
program_stderr=$XDG_RUNTIME_DIR/program.err

# A display number of our own, which a new server takes again after the kill.
DSP_XVFB_DISPLAY=$(unused_display)
export DSP_XVFB_DISPLAY
start_xvfb
start_standin "$standin"
start_program "$program"
await_standin_log '^rx ' 10 || fail "the link did not come up within 10 s"

kill_display "$xvfb" "X server"
xvfb=""
[ "$rc" = 1 ] || fail "exit code $rc after the display went, expected 1"
grep -q "^dsp-console: lost the connection to the display $DISPLAY\$" "$program_stderr" ||
    fail "standard error: $(cat "$program_stderr")"
lock_released "$XDG_RUNTIME_DIR/dsp-console-_$DSP_XVFB_DISPLAY.lock"

# The next start on that display runs; SIGTERM ends it (a modal progress dialog may still be open).
start_xvfb
start_program "$program"
kill -TERM "$pid"
await_exit 10 || fail "still running 10 s after SIGTERM"
[ "$rc" = 0 ] || fail "exit code $rc after SIGTERM, expected 0"
first_ms=$took_ms

# In step with a device that stops answering (it goes silent), a stepped gain the device has not taken when
# the display goes, and the device with it: the quit says on standard error what the device lacks, whichever way
# the program met the loss. Its screen is still changing then (the edit, the link), so about one run in ten meets
# the loss inside a call into the display library, where the window is destroyed without its close.
kill "$standin_pid"
start_standin "$standin" --log-bytes
: >"$program_stderr"
start_program "$program"
await_in_step 30 || fail "not in step within 30 s of the start: $(tail -n 5 "$standin_log")"
# Silent (SIGUSR1): it logs what it is sent and answers nothing, so the edit, once logged, is sent and not taken.
kill -USR1 "$standin_pid"
step_band1
for _ in $(seq 1 150); do
    band1_stepped && break
    sleep 0.1
done
band1_stepped || fail "with a change not taken: the edit was not sent within 15 s: $(tail -n 5 "$standin_log")"
kill -KILL "$standin_pid"
standin_pid=""
kill_display "$xvfb" "X server"
xvfb=""
[ "$rc" = 1 ] || fail "with a change not taken: exit code $rc after the display went, expected 1"
grep -qx 'dsp-console: quitting with 1 value the device has not taken' "$program_stderr" ||
    fail "with a change not taken: standard error does not count it: $(cat "$program_stderr")"
echo "displayloss: ok (ended ${first_ms} ms after the X server was killed, exit code 1; started again;" \
    "with a change not taken, ended ${took_ms} ms after and counted it)"
