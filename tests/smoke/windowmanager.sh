#!/usr/bin/env bash
# windowmanager.sh PROGRAM STANDIN: runs PROGRAM in Chinese at 96 DPI on its own Xvfb under a real window manager
# (openbox), against the device stand-in. Each window tells the desktop what it is: the main window is a normal
# window of its own; a side dialog (the settings) and a message box (the EQ reset's question) are transients of
# the main window, of the dialog type and modal, which the desktop keeps above the main window, minimises with it
# and lists in no panel. Every title is in WM_NAME as STRING where it is Latin-1 and as COMPOUND_TEXT where it is
# not, the same text as in _NET_WM_NAME (UTF-8). A raise of the main window (by a call, by its activation, by a
# click on it) leaves the dialog above it; a minimise takes the dialog along and a restore brings both back.
# Each of the three carries the program's icon (_NET_WM_ICON), so the desktop shows no generic one.
set -euo pipefail
program=$1
standin=$2
export DSP_CONSOLE_DPI=96
session_name=windowmanager
. "$(dirname "$0")/session.sh"
# xprop prints a COMPOUND_TEXT title in UTF-8 only under a UTF-8 locale; the program takes Chinese from its own.
export LC_ALL=C.UTF-8
start_xvfb
start_openbox
start_standin "$standin"
start_program "$program" LC_ALL=zh_CN.UTF-8
# The first read runs under a modal progress dialog.
await_in_step 30 || fail "not in step within 30 s of the start: $(tail -n 5 "$standin_log")"

# titled WINDOW EXPECTED: the window's _NET_WM_NAME is EXPECTED, in UTF-8, and its WM_NAME the same text, typed
# STRING where it is Latin-1 (ASCII here) and COMPOUND_TEXT where it is not.
titled() {
    local names type=COMPOUND_TEXT
    names=$(xprop -id "$1" WM_NAME _NET_WM_NAME)
    LC_ALL=C grep -q '^[ -~]*$' <<<"$2" && type=STRING
    grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$2\"" <<<"$names" && grep -qxF "WM_NAME($type) = \"$2\"" <<<"$names" ||
        fail "window $1 is not titled \"$2\" (WM_NAME as $type): $names"
}

# iconed WINDOW: the window carries an icon of its own (_NET_WM_ICON), not the desktop's generic one.
iconed() {
    local icon
    icon=$(xprop -id "$1" _NET_WM_ICON)
    grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$icon" || fail "window $1 carries no icon: $(head -n 1 <<<"$icon")"
}

# owned WINDOW: the window is the main window's transient, a modal dialog.
owned() {
    local props
    props=$(xprop -id "$1" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE)
    grep -qx "WM_TRANSIENT_FOR(WINDOW): window id # $(hex "$wid")" <<<"$props" &&
        grep -qx '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$props" &&
        grep -q '^_NET_WM_STATE(ATOM) = .*_NET_WM_STATE_MODAL' <<<"$props" ||
        fail "window $1 is not the main window's modal dialog: $props"
}

# above_main WHEN: the window manager stacks the dialog above the main window.
above_main() {
    local stack main_at dialog_at
    stack=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    main_at=$(tr ' ' '\n' <<<"$stack" | grep -nx "$(hex "$wid")" | cut -d: -f1)
    dialog_at=$(tr ' ' '\n' <<<"$stack" | grep -nx "$(hex "$dialog")" | cut -d: -f1)
    [ -n "$main_at" ] && [ -n "$dialog_at" ] && [ "$dialog_at" -gt "$main_at" ] ||
        fail "$1: the dialog $(hex "$dialog") is not above the main window $(hex "$wid") (bottom to top: $stack)"
}

# state WINDOW: the window's ICCCM state (Normal, Iconic), as the window manager sets it.
state() {
    xprop -id "$1" WM_STATE | sed -n 's/^[[:space:]]*window state: //p'
}

# await_state STATE WHEN: the main window and the dialog reach STATE within 5 s.
await_state() {
    for _ in $(seq 1 50); do
        [ "$(state "$wid")" = "$1" ] && [ "$(state "$dialog")" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: the main window is $(state "$wid"), the dialog $(state "$dialog"), expected both $1"
}

# The main window: a normal window, no one's transient, not modal, titled in Latin-1.
props=$(xprop -id "$wid" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE)
grep -qx '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL' <<<"$props" &&
    ! grep -q '_NET_WM_STATE_MODAL' <<<"$props" || fail "the main window is not a normal window: $props"
if owner=$(sed -n 's/^WM_TRANSIENT_FOR(WINDOW): window id # //p' <<<"$props") && [ -n "$owner" ]; then
    [ "$owner" = "$(xwininfo -root | sed -n 's/^xwininfo: Window id: \([^ ]*\).*/\1/p')" ] ||
        fail "the main window is the transient of $owner"
fi
titled "$wid" "DSP Console"
iconed "$wid"
the_dialog && fail "a dialog is open before any click: $dialog"

# The settings dialog, from the gear of the top bar (the template's 1118, 2, 46 x 30 at 96 DPI).
xdotool mousemove $((x + 1141)) $((y + 17)) click 1
await_dialog "settings dialog"
owned "$dialog"
titled "$dialog" "设  置"
iconed "$dialog"
above_main "opened"

# Raised: by a call, by the main window's activation (its panel entry), by a click on it (away from the dialog).
xdotool windowraise "$wid"
sleep 0.5
above_main "after the main window's raise"
wmctrl -i -a "$(hex "$wid")"
sleep 0.5
above_main "after the main window's activation"
xdotool mousemove $((x + 40)) $((y + 600)) click 1
sleep 0.5
above_main "after a click on the main window"

# Minimised with the main window, and restored with it.
xdotool windowminimize "$wid"
await_state Iconic "after the main window's minimise"
wmctrl -i -a "$(hex "$wid")"
await_state Normal "after the main window's restore"
above_main "after the restore"

# Esc closes the dialog, which has the keyboard.
xdotool key Escape
for _ in $(seq 1 50); do
    the_dialog || break
    sleep 0.1
done
the_dialog && fail "the settings dialog did not close on Esc"

# A message box: the EQ reset's question (ResetEQ at the template's 1171, 293, 84 x 18).
xdotool mousemove $((x + 1213)) $((y + 302)) click 1
await_dialog "message box"
owned "$dialog"
titled "$dialog" "提示"
iconed "$dialog"
xdotool windowraise "$wid"
sleep 0.5
above_main "the message box, after the main window's raise"

# A quit answers the question with No and ends the program.
kill -TERM "$pid"
await_exit 10 || fail "still running 10 s after SIGTERM"
[ "$rc" = 0 ] || fail "exit code $rc after SIGTERM, expected 0"
echo "windowmanager: ok (the settings dialog and a message box: the main window's modal dialogs, above it" \
    "through raise, activation, click, minimise and restore; titles as STRING and COMPOUND_TEXT; each with" \
    "the program's icon)"
