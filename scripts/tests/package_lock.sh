#!/bin/bash
# The scripts name the program that holds the package manager's lock before
# they wait for it, see no holder when it is free, and retry apt-get update
# while another program holds the lists lock.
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
HOLDER=""
apt_lock_holder >/dev/null && fail "a holder is named after the lock went"

# apt-get update takes the lists lock without waiting for it: a stand-in
# apt-get fails as apt does while the lock is held, and apt_update waits.
mkdir "$DIR/bin"
cat >"$DIR/bin/apt-get" <<'EOF_APT'
#!/bin/sh
[ -z "${FAKE_APT_ERROR:-}" ] || { echo "E: $FAKE_APT_ERROR" >&2; exit 100; }
exec python3 -c 'import fcntl, sys
try:
    fcntl.lockf(open(sys.argv[1], "a"), fcntl.LOCK_EX | fcntl.LOCK_NB)
except OSError:
    sys.exit("E: Could not get lock %s. It is held by process 1 (python3)" % sys.argv[1])' "$APT_LISTS_LOCK"
EOF_APT
chmod +x "$DIR/bin/apt-get"
PATH="$DIR/bin:$PATH"
export APT_LISTS_LOCK="$DIR/lists-lock"
touch "$APT_LISTS_LOCK"
# hold SECONDS: the lists lock held by python3 for SECONDS, its id in HOLDER.
hold() {
  rm -f "$DIR/ready"
  python3 -c 'import fcntl, sys, time; f = open(sys.argv[1], "a"); fcntl.lockf(f, fcntl.LOCK_EX); print(flush=True); time.sleep(float(sys.argv[2]))' \
    "$APT_LISTS_LOCK" "$1" > "$DIR/ready" &
  HOLDER=$!
  wait_for 10 test -s "$DIR/ready" || fail "the lists lock was not taken"
}

hold 2
out="$(APT_LOCK_WAIT=30; apt_update 2>&1)" || fail "apt_update failed while the lock was held for 2 s: $out"
[ "$out" = "waiting for the package manager's lock, held by process $HOLDER (python3) (at most 30 s)" ] ||
  fail "apt_update said \"$out\" while it waited"
wait "$HOLDER" 2>/dev/null

hold 60
start=$SECONDS
out="$(APT_LOCK_WAIT=2; apt_update 2>&1)" && fail "apt_update succeeded while the lock was held"
[ $((SECONDS - start)) -lt 50 ] || fail "apt_update gave up after $((SECONDS - start)) s, not 2"
[[ "$out" == *"E: Could not get lock $APT_LISTS_LOCK"*"still held after 2 s" ]] || fail "apt_update gave up saying \"$out\""

start=$SECONDS
out="$(APT_LOCK_WAIT=30; FAKE_APT_ERROR="Failed to fetch" apt_update 2>&1)" && fail "apt_update succeeded on an error"
[ $((SECONDS - start)) -lt 25 ] || fail "apt_update waited $((SECONDS - start)) s on an error that is not the lock"
[ "$out" = "E: Failed to fetch" ] || fail "apt_update said \"$out\" on an error that is not the lock"
kill "$HOLDER"; wait "$HOLDER" 2>/dev/null
HOLDER=""
[ "$status" -eq 0 ] && echo "the holder of the package manager's lock is named, and apt-get update waits for the lists lock"
exit "$status"
