#!/usr/bin/env bash
# standinstate.sh STANDIN: the stand-in program keeps what the device keeps in its --state file, as a device does
# when switched off. A command that changes it reaches the file while the stand-in runs; the next run starts
# from the file; a file that holds no settings of the stand-in's is refused (exit code 2, said on standard error)
# and left as it is; settings it cannot write are said on standard error.
set -euo pipefail
standin=$1
fail() {
    echo "standinstate: $*" >&2
    exit 1
}
dir=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
state=$dir/stand-in.state

# start: the stand-in on a free loopback port with the state file; port is set once it listens.
start() {
    "$standin" --port 0 --state "$state" >"$dir/out" 2>"$dir/err" &
    pid=$!
    port=""
    for _ in $(seq 1 50); do
        port=$(sed -n 's/.* on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$dir/out")
        [ -n "$port" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "the stand-in did not start: $(cat "$dir/err")"
        sleep 0.1
    done
    fail "the stand-in did not report its port"
}
stop() {
    kill "$pid"
    wait "$pid" || true
    pid=""
}
# send BYTE...: one command (its payload's bytes in decimal), framed as the console frames it: 5A, the length,
# the payload and its sum.
send() {
    local frame sum=0 b
    frame="\\x5a\\x$(printf %02x $#)"
    for b in "$@"; do
        sum=$(((sum + b) & 255))
        frame+="\\x$(printf %02x "$b")"
    done
    frame+="\\x$(printf %02x $sum)"
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf "$frame" >&3
    exec 3>&-
}
# The file's last four bytes: the input source, the current and the saved slot, the flags.
tail_bytes() {
    tail -c 4 "$state" | od -An -tu1 | tr -s ' ' | sed 's/^ //;s/ $//'
}
await_tail() {
    for _ in $(seq 1 50); do
        [ "$(tail_bytes)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the state file ends in '$(tail_bytes)', not '$1'"
}

# No file yet: it is made with the factory settings (source 1), and named on standard output.
start
grep -qF "settings kept in $state" "$dir/out" || fail "the stand-in did not name its state file: $(cat "$dir/out")"
await_tail "1 0 0 0"
send 16 5  # the input source: 5
await_tail "5 0 0 0"
stop
# The next run starts from the file: a change made now joins what the last run kept.
start
send 27 1  # the no-signal mute: on
await_tail "5 0 0 1"
stop
! grep '^device-stand-in:' "$dir/err" || fail "the stand-in complained"

# A file that is not the stand-in's (a scene file given by mistake): refused at start with exit code 2, said on
# standard error, and left as it was.
printf '19\r\n1\r\n' >"$state"
before=$(od -An -tx1 "$state")
code=0
timeout 10 "$standin" --port 0 --state "$state" >"$dir/out" 2>"$dir/err" || code=$?
[ "$code" = 2 ] || fail "a foreign file: exit code $code, expected 2 ($(cat "$dir/err"))"
grep -qF "device-stand-in: $state holds no settings of the device stand-in; it is not written over" "$dir/err" ||
    fail "a foreign file was not said: $(cat "$dir/err")"
[ "$(od -An -tx1 "$state")" = "$before" ] || fail "a foreign file was written over"
! grep -q 'on 127\.0\.0\.1:' "$dir/out" || fail "the stand-in served beside a foreign file: $(cat "$dir/out")"

# A file it cannot write (its folder is missing): said on standard error, never "settings kept in"; it serves
# on, with the factory settings.
state=$dir/missing/stand-in.state
start
stop
grep -qF "device-stand-in: cannot write $state: No such file or directory; its settings are not kept" "$dir/err" ||
    fail "a state it cannot keep was not said: $(cat "$dir/err")"
! grep -q 'settings kept in' "$dir/out" || fail "the stand-in said it keeps what it cannot: $(cat "$dir/out")"
echo "standinstate: ok"
