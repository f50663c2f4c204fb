#!/bin/bash
# Stops and starts the daemon stand-in CYCLES times (default 100) under a
# T73 inner display running with AddressSanitizer and UBSan: each time the
# display's no-communication error must show within two seconds and go once
# the stand-in is back, without a restart of the display. Prints the slowest
# times and the resident memory at the start and the end; the leak check
# runs when the display ends. The sanitizer keeps only a small quarantine of
# freed memory, which would otherwise fill up to 256 MB and hide what the
# resident memory says.
#   scripts/soak-restart.sh [CYCLES]
set -euo pipefail
source "$(dirname "$0")/common.sh"

USAGE="usage: scripts/soak-restart.sh [CYCLES]

Stops and starts the daemon stand-in CYCLES times (default 100) under a T73
inner display built with AddressSanitizer and UBSan (build/asan); the
no-communication error must come and go each time. Prints the slowest times,
the resident memory and what the leak check finds."
check_options "$USAGE" "$@"
[ $# -le 1 ] || refuse "$USAGE" "one CYCLES at most: $*"
[[ "${1:-100}" =~ ^[0-9]+$ ]] || refuse "$USAGE" "CYCLES is a whole number: $1"
CYCLES="${1:-100}"
install_packages
ASAN_DIR="$ROOT/build/asan"
mkdir -p "$ASAN_DIR"
echo "building the T73 inner display's page test with AddressSanitizer and UBSan in $ASAN_DIR" \
  "(minutes on a first run), log in $ASAN_DIR/soak-build.log"
{ cmake -S "$ROOT" -B "$ASAN_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCABIN_WERROR=ON \
    "-DCABIN_SANITIZE=address;undefined" "-DCABIN_HWCLOCK=$ROOT/scripts/hwclock-stub" &&
    cmake --build "$ASAN_DIR" -j "$JOBS" --target inner_pages_test_t73innerscreen; } >"$ASAN_DIR/soak-build.log" 2>&1 ||
  { tail -n 40 "$ASAN_DIR/soak-build.log" >&2; echo "build failed, whole log: $ASAN_DIR/soak-build.log" >&2; exit 1; }

LOG="$(mktemp /tmp/cabin-soak-XXXXXX.log)"
echo "stopping and starting the stand-in $CYCLES times under the running display, log in $LOG"
status=0
CABIN_SOAK_CYCLES="$CYCLES" QSG_RENDER_LOOP=basic \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=4 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp" \
  "$ASAN_DIR/display/shell/pages/tests/inner_pages_test_t73innerscreen" noCommunicationWhileCentraldIsAway >"$LOG" 2>&1 || status=$?
grep -e '^centrald away' -e '^Totals' -e 'ERROR: \(Address\|Leak\)Sanitizer' -e '^SUMMARY' "$LOG" || true
[ "$status" -eq 0 ] && echo "no crash, no leak" || echo "failed with status $status; log: $LOG"
exit "$status"
