#!/usr/bin/env bash
# arguments.sh STANDIN RUN: what a newcomer meets first. The stand-in's --help prints its usage and exits 0; each
# refused command line names the argument at fault and exits 2. scripts/run --help prints the script's own help
# and exits 0 at once, and a wrong argument ends it with 2, building and starting nothing. Every script prints its
# whole header for --help and refuses an unknown option.
set -euo pipefail
standin=$1
run=$2
fail() {
    echo "arguments: $*" >&2
    exit 1
}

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
trap 'rm -rf "$bin"' EXIT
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
trap 'rm -rf "$bin" "$checkout"' EXIT
mkdir -p "$checkout/scripts" "$checkout/stubs" "$checkout/build/src/app" "$checkout/build/tools/device-stand-in" \
    "$checkout/caller"
cp "$run" "$checkout/scripts/run"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/install-deps"
printf '#!/bin/sh\nexit 0\n' >"$checkout/stubs/cmake"
printf '#!/bin/sh\n{ pwd -P; echo "$@"; } >"$DSP_RUN_NOTE"\n' >"$checkout/build/src/app/dsp-console"
chmod +x "$checkout/scripts/install-deps" "$checkout/stubs/cmake" "$checkout/build/src/app/dsp-console"
ln -s "$(cd "$(dirname "$standin")" && pwd)/$(basename "$standin")" \
    "$checkout/build/tools/device-stand-in/device-stand-in"
caller=$(cd "$checkout/caller" && pwd -P)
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
