#!/bin/bash
# The scripts name the program that holds the package manager's lock before
# they wait for it, and see no holder when it is free.
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
source "$ROOT/scripts/common.sh"
DIR="$(mktemp -d)"
HOLDER=""
trap '[ -z "$HOLDER" ] || kill "$HOLDER" 2>/dev/null; rm -rf "$DIR"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

APT_LOCKS=("$DIR/lock" "$DIR/lock-frontend")
touch "${APT_LOCKS[@]}"
apt_lock_holder >/dev/null && fail "a holder is named while the locks are free"
# dpkg takes its locks with fcntl.
python3 -c 'import fcntl, sys, time; f = open(sys.argv[1], "a"); fcntl.lockf(f, fcntl.LOCK_EX); print(flush=True); time.sleep(60)' \
  "$DIR/lock-frontend" > "$DIR/ready" &
HOLDER=$!
wait_for 10 test -s "$DIR/ready" || fail "the fcntl lock was not taken"
got="$(apt_lock_holder)" || fail "no holder named for an fcntl lock"
[ "$got" = "$HOLDER (python3)" ] || fail "holder \"$got\", not \"$HOLDER (python3)\""
kill "$HOLDER"; wait "$HOLDER" 2>/dev/null
apt_lock_holder >/dev/null && fail "a holder is named after the lock went"
[ "$status" -eq 0 ] && echo "the holder of the package manager's lock is named"
exit "$status"
