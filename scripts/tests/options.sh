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

# Wrong arguments: status 2, what was wrong on the first line, the usage below.
REFUSALS=(
  "scripts/run.sh --kep|unknown option: --kep"
  "scripts/run.sh innerscreen outerscreen|one configuration at a time: innerscreen and outerscreen"
  "scripts/run.sh --keep t73innerscreen --audio stelodisplay|one configuration at a time: t73innerscreen and stelodisplay"
  "scripts/run.sh nosuchscreen|unknown configuration: nosuchscreen (one of: innerscreen outerscreen stelodisplay t73innerscreen t73outerscreen t73redinnerscreen t73redouterscreen)"
  "scripts/fuzz.sh abc|SECONDS is a whole number: abc"
  "scripts/fuzz.sh 1 2|one SECONDS at most: 1 2"
  "scripts/fuzz.sh 0|SECONDS is at least 1: 0"
  "scripts/fuzz.sh 4294967297|SECONDS is at most 2147483647: 4294967297"
  "scripts/soak-restart.sh 1 2|one CYCLES at most: 1 2"
  "scripts/soak-restart.sh 1x|CYCLES is a whole number: 1x"
  "scripts/gallery.sh now|no arguments: now"
  "scripts/test.sh all|no arguments: all"
)
for refusal in "${REFUSALS[@]}"; do
  command="${refusal%%|*}" reason="${refusal#*|}"
  script="${command%% *}"
  # shellcheck disable=SC2086 # the words of the command line
  err=$(cd "$ROOT" && timeout 10 ./$command 2>&1 >/dev/null); rc=$?
  [ "$rc" -eq 2 ] || fail "$command: exit status $rc"
  [ "$(head -n1 <<<"$err")" = "$reason" ] || fail "$command: first line \"$(head -n1 <<<"$err")\", not \"$reason\""
  [[ "$(sed -n 2p <<<"$err")" == "usage: $script"* ]] || fail "$command: no usage after the reason"
done

[ "$status" -eq 0 ] && echo "every script answers --help, refuses an unknown option and says what was wrong"
exit "$status"
