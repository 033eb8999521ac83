#!/usr/bin/env bash
# arguments.sh STANDIN RUN: what a newcomer meets first. The stand-in's --help prints its usage and exits 0; each
# refused command line names the argument at fault and exits 2. scripts/run --help prints the script's own help
# and exits 0 at once, building and starting nothing.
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

# The script's help comes before anything else: with nothing but bash and sed on the PATH, an install or a build
# would fail.
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
ln -s "$(command -v sed)" "$bin/sed"
ln -s "$(command -v bash)" "$bin/bash"
help=$(PATH=$bin "$run" --help) || fail "scripts/run --help exited with $?"
grep -q 'scripts/run \[ARGS...\]' <<<"$help" || fail "scripts/run --help printed: $help"
grep -q 'several' <<<"$help" || fail "scripts/run --help does not say the first run compiles for minutes"
echo "arguments: ok"
