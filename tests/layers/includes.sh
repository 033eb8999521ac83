#!/usr/bin/env bash
# includes.sh INCLUDE-CHECK WORK: scripts/include-check passes the tree, and refuses an include that climbs out of
# the include folders (which the compile alone lets through: a quoted include is looked for beside the including
# file first), naming the file and line; the same include written from its area passes. WORK is a folder for the
# planted sources.
set -euo pipefail
check=$1 work=$2
fail() {
  echo "includes: $*" >&2
  exit 1
}
"$check" || fail "the tree has an include that climbs out of the include folders"

rm -rf "$work"
mkdir -p "$work"
planted=$work/dialogfile.cpp
for include in '"../mainwnd/linkmessages.h"' '<../mainwnd/linkmessages.h>' '"dialogs/../mainwnd/linkmessages.h"' \
  '"/usr/include/stdio.h"'; do
  printf '#include "dialogs/dialogfile.h"\n#include %s\n' "$include" >"$planted"
  code=0
  err=$("$check" "$planted" 2>&1) || code=$?
  [ "$code" = 1 ] || fail "#include $include passes (exit $code)"
  grep -qF "$planted:2:#include $include" <<<"$err" || fail "#include $include is not named: $err"
done
printf '#include "dialogs/dialogfile.h"\n#include "mainwnd/linkmessages.h"\n// see "../mainwnd/linkmessages.h"\n' \
  >"$planted"
"$check" "$planted" || fail "an include from its area is refused"
echo "includes: the tree passes; four planted includes that climb are refused"
