#!/usr/bin/env bash
# arguments.sh STANDIN RUN: what a newcomer meets first. The stand-in's --help prints its usage and exits 0; each
# refused command line names the argument at fault and exits 2. scripts/run --help prints the script's own help
# and exits 0 at once, and a wrong argument ends it with 2, building and starting nothing; without a display it
# says so and ends with 1, installing, building and starting nothing and leaving no log. Every script prints its
# whole header for --help and refuses an unknown option.
set -euo pipefail
standin=$1
run=$2
session_name=arguments
. "$(dirname "$0")/session.sh"

out=$("$standin" --help) || fail "--help exited with $?"
grep -q '^usage: device-stand-in --port PORT' <<<"$out" || fail "--help printed: $out"

# refused ARGS... EXPECTED: exit code 2 and EXPECTED in the message.
refused() {
    local expected=${*: -1} err code=0
    err=$("$standin" "${@:1:$#-1}" 2>&1 >/dev/null) || code=$?
    [ "$code" = 2 ] || fail "'${*:1:$#-1}' exited with $code"
    grep -qF -- "$expected" <<<"$err" || fail "'${*:1:$#-1}' said: $err"
}
refused --bogus "unknown argument '--bogus'"
refused --port "--port needs a value"
refused --port abc "--port takes 0..65535, not 'abc'"
refused --port 70000 "not '70000'"
refused --port 0 --firmware-date 2211 "--firmware-date takes six digits (YYMMDD), not '2211'"
refused --port 0 --model-code ABCD "--model-code takes three characters, not 'ABCD'"
refused --log-bytes "--port is missing"
refused --port 0 --state "" "--state needs a file name"
refused --port 0 --silent-reads -1 "--silent-reads takes 0..1000000, not '-1'"

# The script's help and its refusals come before anything else: with nothing but bash and sed on the PATH, an
# install or a build would fail.
bin=$(mktemp -d)
trap 'rm -rf "$bin"; session_cleanup' EXIT
ln -s "$(command -v sed)" "$bin/sed"
ln -s "$(command -v bash)" "$bin/bash"
help=$(PATH=$bin "$run" --help) || fail "scripts/run --help exited with $?"
grep -q 'scripts/run \[--device HOST:PORT\]' <<<"$help" || fail "scripts/run --help printed: $help"
grep -q 'several' <<<"$help" || fail "scripts/run --help does not say the first run compiles for minutes"
# run_refused ARGS... EXPECTED: scripts/run exits 2 with EXPECTED, having installed and built nothing.
run_refused() {
    local expected=${*: -1} err code=0
    err=$(PATH=$bin "$run" "${@:1:$#-1}" 2>&1 >/dev/null) || code=$?
    [ "$code" = 2 ] || fail "scripts/run '${*:1:$#-1}' exited with $code: $err"
    grep -qF -- "$expected" <<<"$err" || fail "scripts/run '${*:1:$#-1}' said: $err"
}
run_refused --bogus "run: unknown argument: --bogus"
run_refused stray "run: unknown argument: stray"
run_refused --device "run: --device needs HOST:PORT"
run_refused --device= "run: unknown argument: --device="

# scripts/run starts the console in the folder it is called from (its file dialogs open there), both when it runs
# the console on an address given and beside the stand-in. Its copy runs in a checkout of stubs, so nothing is
# installed or built: install-deps and cmake do nothing, and the console notes the folder it runs in.
checkout=$(mktemp -d)
trap 'rm -rf "$bin" "$checkout"; session_cleanup' EXIT
mkdir -p "$checkout/scripts" "$checkout/stubs" "$checkout/build/src/app" "$checkout/build/tools/device-stand-in" \
    "$checkout/caller"
cp "$run" "$checkout/scripts/run"
printf '#!/bin/sh\necho "$0" >>"${DSP_RUN_BUILT:-/dev/null}"\n' >"$checkout/scripts/install-deps"
printf '#!/bin/sh\necho "$0" >>"${DSP_RUN_BUILT:-/dev/null}"\n' >"$checkout/stubs/cmake"
printf '#!/bin/sh\n{ pwd -P; echo "$@"; } >"$DSP_RUN_NOTE"\n' >"$checkout/build/src/app/dsp-console"
chmod +x "$checkout/scripts/install-deps" "$checkout/stubs/cmake" "$checkout/build/src/app/dsp-console"
ln -s "$(cd "$(dirname "$standin")" && pwd)/$(basename "$standin")" \
    "$checkout/build/tools/device-stand-in/device-stand-in"
caller=$(cd "$checkout/caller" && pwd -P)

# Without a display the console cannot start: scripts/run looks for one as the console does, before anything
# else. display_refused EXPECTED [ENV]...: scripts/run, the environment changed by env's arguments ENV (DISPLAY
# and WAYLAND_DISPLAY unset unless given), exits 1 with the one line "run: EXPECTED" on standard error, having
# installed, built and started nothing, and made no state folder (so no log).
start_xvfb
live=$DISPLAY
nowhere=:$(unused_display)
display_refused() {
    local expected="run: $1" err code=0 built=$checkout/built note=$checkout/note state=$checkout/nodisplay
    shift
    rm -f "$built" "$note"
    err=$(cd "$caller" && env -u DISPLAY -u WAYLAND_DISPLAY DSP_RUN_NOTE="$note" DSP_RUN_BUILT="$built" \
        TMPDIR="$checkout" PATH="$checkout/stubs:$PATH" DSP_CONSOLE_DEVICE= XDG_STATE_HOME="$state" env "$@" \
        "$checkout/scripts/run" 2>&1 >/dev/null) || code=$?
    [ "$code" = 1 ] || fail "scripts/run ($*) exited with $code: $err"
    [ "$err" = "$expected" ] || fail "scripts/run ($*) said: $err; expected: $expected"
    [ ! -e "$built" ] || fail "scripts/run ($*) installed or built: $(cat "$built")"
    [ ! -e "$note" ] || fail "scripts/run ($*) started the console"
    [ ! -e "$state" ] || fail "scripts/run ($*) made its state folder"
}
advice="; set DISPLAY or WAYLAND_DISPLAY to the desktop's display, or run the console inside a desktop session"
display_refused "no display: neither DISPLAY nor WAYLAND_DISPLAY is set$advice"
display_refused "no display: neither DISPLAY nor WAYLAND_DISPLAY is set$advice" DISPLAY= DSP_CONSOLE_DEVICE=127.0.0.1:9
display_refused "cannot open the display $nowhere (DISPLAY)$advice" DISPLAY="$nowhere"
display_refused "cannot open the display localhost$nowhere (DISPLAY)$advice" DISPLAY="localhost$nowhere"
display_refused "cannot open the display wayland-nowhere (WAYLAND_DISPLAY)$advice" WAYLAND_DISPLAY=wayland-nowhere
display_refused "no display: WAYLAND_DISPLAY=wayland-nowhere lies in XDG_RUNTIME_DIR, which is not set to a folder$advice" \
    -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-nowhere
display_refused "cannot open the display $nowhere (DISPLAY) nor wayland-nowhere (WAYLAND_DISPLAY)$advice" \
    DISPLAY="$nowhere" WAYLAND_DISPLAY=wayland-nowhere
display_refused "SDL_VIDEODRIVER=offscreen gives SDL's \"offscreen\" driver, not the desktop's display (x11 or wayland); unset it or name one of those" \
    DISPLAY="$live" SDL_VIDEODRIVER=offscreen
for args in "--device 127.0.0.1:9" ""; do
    note=$checkout/note
    rm -f "$note"
    # shellcheck disable=SC2086 # the arguments are words
    (cd "$caller" && DSP_RUN_NOTE=$note TMPDIR=$checkout PATH=$checkout/stubs:$PATH DSP_CONSOLE_DEVICE= \
        "$checkout/scripts/run" $args >/dev/null) || fail "scripts/run '$args' exited with $?"
    [ -s "$note" ] || fail "scripts/run '$args' did not start the console"
    folder=$(head -n 1 "$note")
    [ "$folder" = "$caller" ] || fail "scripts/run '$args' started the console in $folder, not in $caller"
    if [ -n "$args" ]; then
        [ "$(sed -n 2p "$note")" = "$args" ] || fail "scripts/run '$args' gave the console: $(sed -n 2p "$note")"
    fi
done

# Beside the stand-in, scripts/run keeps the stand-in's settings and one log per run in the state folder
# ($XDG_STATE_HOME/dsp-console, or ~/.local/state/dsp-console where XDG_STATE_HOME is not an absolute path), the
# newest 5 logs only, and nothing in the temporary folder.
for state_home in "$checkout/state" relative; do
    home=$checkout/home
    folder=$checkout/state/dsp-console
    [ "$state_home" = relative ] && folder=$home/.local/state/dsp-console
    printed=()
    for _ in 1 2 3 4 5 6 7; do
        out=$(cd "$caller" && DSP_RUN_NOTE=$checkout/note TMPDIR=$checkout PATH=$checkout/stubs:$PATH \
            DSP_CONSOLE_DEVICE= HOME=$home XDG_STATE_HOME=$state_home "$checkout/scripts/run") ||
            fail "scripts/run exited with $?"
        log=$(sed -n 's/^run: .* logs each command it receives to \(.*\)$/\1/p' <<<"$out")
        [ "$(dirname "$log")" = "$folder" ] || fail "scripts/run (XDG_STATE_HOME=$state_home) logs to $log: $out"
        grep -qF "settings in $folder/stand-in.state" <<<"$out" || fail "scripts/run does not name the settings: $out"
        grep -qF "device-stand-in: settings kept in $folder/stand-in.state" "$log" ||
            fail "the stand-in was not given $folder/stand-in.state: $(cat "$log")"
        printed+=("$log")
    done
    [ -s "$folder/stand-in.state" ] || fail "no settings in $folder"
    kept=$(find "$folder" -name 'stand-in-*.log' | sort)
    [ "$kept" = "$(printf '%s\n' "${printed[@]:2}")" ] || fail "the logs kept are not the newest 5: $kept"
done
[ -z "$(find "$checkout" -maxdepth 1 -name '*.log')" ] || fail "scripts/run left a log in the temporary folder"

# A settings file that is not the stand-in's (a scene file put there): the stand-in refuses it, and says so on the
# terminal, not only in a log; scripts/run ends with 1, starting no console, and keeps the logs it had, the
# file as it was.
folder=$checkout/state/dsp-console
printf '19\r\n1\r\n' >"$folder/stand-in.state"
before=$(find "$folder" -name 'stand-in-*.log' | sort)
rm -f "$checkout/note"
code=0
err=$(cd "$caller" && DSP_RUN_NOTE=$checkout/note TMPDIR=$checkout PATH=$checkout/stubs:$PATH DSP_CONSOLE_DEVICE= \
    XDG_STATE_HOME=$checkout/state "$checkout/scripts/run" 2>&1 >/dev/null) || code=$?
[ "$code" = 1 ] || fail "scripts/run beside a foreign settings file exited with $code: $err"
grep -qF "device-stand-in: $folder/stand-in.state holds no settings of the device stand-in; it is not written over" \
    <<<"$err" || fail "the stand-in's refusal did not reach the terminal: $err"
grep -qxF "run: the stand-in's settings are $folder/stand-in.state (move or delete it for the factory settings)" \
    <<<"$err" || fail "scripts/run did not name the settings file: $err"
[ "$(tail -n 1 <<<"$err")" = "run: the device stand-in did not start" ] || fail "scripts/run said: $err"
[ ! -e "$checkout/note" ] || fail "scripts/run started the console beside a refused stand-in"
[ "$(find "$folder" -name 'stand-in-*.log' | sort)" = "$before" ] || fail "the failed run changed the logs kept"
[ "$(cat "$folder/stand-in.state")" = "$(printf '19\r\n1\r\n')" ] || fail "the foreign file was written over"

# Every script prints its whole header for --help (the header's last words are looked for), and refuses an
# unknown option in one line with exit code 2.
scripts=$(dirname "$run")
while IFS='|' read -r script last; do
    out=$("$scripts/$script" --help) || fail "scripts/$script --help exited with $?"
    grep -qF -- "$last" <<<"$out" || fail "scripts/$script --help printed: $out"
done <<'END'
run|receives (the last 5 logs are kept); it names both files when it starts.
test|--timing prints how long each stage took at the end.
gallery|DSP_XVFB_DISPLAY=N uses display :N instead of a free one the X server picks.
install-deps|scripts/run installs these.
format-check|Files given as arguments are checked instead of all of them.
include-check|src, tests, tools and bench.
fuzz-smoke|FUZZ_SECONDS sets the time per target (default 10).
END
for script in test gallery install-deps fuzz-smoke include-check; do
    code=0
    err=$("$scripts/$script" --bogus 2>&1 >/dev/null) || code=$?
    [ "$code" = 2 ] || fail "scripts/$script --bogus exited with $code"
    if [ "$(wc -l <<<"$err")" != 1 ] || ! grep -q -- "--bogus" <<<"$err"; then
        fail "scripts/$script --bogus said: $err"
    fi
done
echo "arguments: ok"
