#!/usr/bin/env bash
# underxvfb.sh COMMAND...: runs COMMAND on an X server of its own (session.sh's) and exits with its exit code.
# COMMAND must run there: DSP_TESTS_MUST_RUN tells a test program that a skipped test is a failure.
set -euo pipefail
session_name=underxvfb
. "$(dirname "$0")/session.sh"
start_xvfb
export DSP_TESTS_MUST_RUN=1
set +e
"$@"
rc=$?
set -e
exit "$rc"
