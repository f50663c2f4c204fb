#!/bin/bash
# Every script a user runs answers --help with its usage at once, refuses an
# unknown option, and can be run by its path.
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
SCRIPTS=(scripts/run.sh scripts/test.sh scripts/fuzz.sh scripts/soak-restart.sh scripts/gallery.sh
         bench/run.sh bench/startup.sh bench/idle.sh)
status=0
fail() { echo "FAIL: $*"; status=1; }
for script in "${SCRIPTS[@]}"; do
  [ -x "$ROOT/$script" ] || fail "$script is not executable"
  out=$(cd "$ROOT" && timeout 10 "./$script" --help 2>/dev/null); rc=$?
  [ "$rc" -eq 0 ] || fail "$script --help: exit status $rc"
  [[ "$out" == "usage: $script"* ]] || fail "$script --help does not begin with its usage: ${out:0:60}"
  err=$(cd "$ROOT" && timeout 10 "./$script" --no-such-option 2>&1 >/dev/null); rc=$?
  [ "$rc" -eq 2 ] || fail "$script --no-such-option: exit status $rc"
  [[ "$err" == *"usage: $script"* ]] || fail "$script --no-such-option shows no usage"
done
[ "$status" -eq 0 ] && echo "every script answers --help and refuses an unknown option"
exit "$status"
