#!/usr/bin/env bash
# closing.sh PROGRAM STANDIN: the real program closed through a real window manager (openbox), whose close (the
# title bar's, a panel's, Alt+F4: WM_DELETE_WINDOW, sent here with wmctrl -c) is the window's close box.
# - In step with the device: an edit made right before the close reaches the device, and the program ends with 0
#   without a question.
# - Out of step (the device answers its status but never a read, so the connection's read gives up), with an edit
#   the device has not taken: the close asks, and the program stays. SIGTERM then ends it without asking, with
#   exit code 0, and standard error says how many values the device has not taken.
set -euo pipefail
program=$1
standin=$2
export DSP_CONSOLE_DPI=96
session_name=closing
. "$(dirname "$0")/session.sh"
program_stderr=$XDG_RUNTIME_DIR/program.err
start_xvfb
start_openbox

# In step.
start_standin "$standin" --log-bytes
start_program "$program"
await_in_step 30 || fail "not in step within 30 s of the start: $(tail -n 5 "$standin_log")"
step_band1
wmctrl -i -c "$(hex "$wid")"
await_exit 10 || fail "in step: still running 10 s after the window manager's close"
[ "$rc" = 0 ] || fail "in step: exit code $rc after the window manager's close, expected 0"
band1_stepped || fail "in step: the edit made before the close did not reach the device: $(tail -n 5 "$standin_log")"
kill "$standin_pid"
standin_pid=""

# Out of step: "Import failed" once the read's watchdog gives up (7 s), answered with Enter.
start_standin "$standin" --log-bytes --silent-reads 1000000
start_program "$program"
# alert_box SECONDS: the program's message box (titled "Alert"), in $box, within SECONDS; false when none shows.
alert_box() {
    for _ in $(seq 1 $(($1 * 10))); do
        box=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Alert$' 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && return 0
        sleep 0.1
    done
    return 1
}
alert_box 30 || fail "out of step: no \"Import failed\" box within 30 s"
xdotool windowactivate --sync "$box" key Return
for _ in $(seq 1 50); do
    alert_box 0 || break
    sleep 0.1
done
alert_box 0 && fail "out of step: the \"Import failed\" box stayed open"
step_band1
sleep 0.5
wmctrl -i -c "$(hex "$wid")"
alert_box 10 || fail "out of step: no question within 10 s of the window manager's close"
kill -0 "$pid" 2>/dev/null || fail "out of step: the program ended without asking"
# The question is open: SIGTERM answers it with No and ends the program, saying what the device lacks.
kill -TERM "$pid"
await_exit 10 || fail "out of step: still running 10 s after SIGTERM"
[ "$rc" = 0 ] || fail "out of step: exit code $rc after SIGTERM, expected 0"
grep -qx 'dsp-console: quitting with 1 value the device has not taken' "$program_stderr" ||
    fail "out of step: standard error does not count the value not taken: $(cat "$program_stderr")"
echo "closing: ok (in step the edit reached the device before the close; out of step the close asked, and" \
    "SIGTERM said the value not taken)"
