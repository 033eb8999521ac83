#!/usr/bin/env bash
# standinstate.sh STANDIN: the stand-in program keeps what the device keeps in its --state file, as a device does
# when switched off. A command that changes it reaches the file while the stand-in runs; the next run starts
# from the file; a file that holds no settings of the stand-in's is said on standard error and left as it is.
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

# A file that is not the stand-in's: said, the factory settings used, the file left as it was.
echo "volume=3" >"$state"
start
stop
grep -qF "$state holds no settings of the device stand-in; it starts with the factory settings" "$dir/err" ||
    fail "a foreign file was not said: $(cat "$dir/err")"
[ "$(cat "$state")" = "volume=3" ] || fail "a foreign file was written over without a change"
echo "standinstate: ok"
