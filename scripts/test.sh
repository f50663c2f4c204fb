#!/bin/bash
# Installs what is missing, builds every part with sanitizers and warnings as
# errors, and runs every test through ctest.
set -euo pipefail
source "$(dirname "$0")/common.sh"

USAGE="usage: scripts/test.sh

Installs what is missing, builds everything with AddressSanitizer and UBSan
(build/asan) and the client, stand-in and display core with ThreadSanitizer
(build/tsan), warnings as errors, and runs every test under Xvfb with a
private PulseAudio server, then every fuzz target for 10 s."
check_options "$USAGE" "$@"
[ $# -eq 0 ] || refuse "$USAGE" "no arguments: $*"

install_packages

ASAN_DIR="$ROOT/build/asan"
TSAN_DIR="$ROOT/build/tsan"
build "$ASAN_DIR" -DCABIN_WERROR=ON "-DCABIN_SANITIZE=address;undefined" \
  "-DCABIN_HWCLOCK=$ROOT/scripts/hwclock-stub"
# The threaded client and display-core code once more under ThreadSanitizer.
build "$TSAN_DIR" -DCABIN_WERROR=ON -DCABIN_SANITIZE=thread -DCABIN_CLIENT_ONLY=ON -DCABIN_DISPLAY_CORE=ON \
  "-DCABIN_HWCLOCK=$ROOT/scripts/hwclock-stub"

source "$ROOT/scripts/pulse.sh"
pulse_start "$ROOT/build/pulse"
trap pulse_stop EXIT

status=0
xvfb-run -a -s "-screen 0 1280x800x24" \
  ctest --test-dir "$ASAN_DIR" --output-on-failure -j "$JOBS" || status=1
# Off screen: no platform D-Bus thread with its own uninstrumented traffic.
QT_QPA_PLATFORM=offscreen ctest --test-dir "$TSAN_DIR" --output-on-failure -j "$JOBS" || status=1
"$ROOT/scripts/fuzz.sh" 10 || status=1
exit $status
