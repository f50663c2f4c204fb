#!/bin/bash
# Builds without sanitizers and prints every benchmark's figures.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
install_packages
build "$ROOT/build/bench" -DCMAKE_BUILD_TYPE=Release
echo "== client round trips"
"$ROOT/build/bench/bench/bench_client_roundtrip" "${ROUNDS:-100000}"
