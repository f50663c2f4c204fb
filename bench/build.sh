# Shared by the benchmark scripts: the Release tree in build/bench.
# Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
BUILD="$ROOT/build/bench"

# bench_build TARGET...: installs what is missing, configures once and builds
# only the targets named.
bench_build() {
  install_packages
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DCABIN_HWCLOCK="$ROOT/scripts/hwclock-stub" >/dev/null
  cmake --build "$BUILD" -j "$JOBS" --target "$@" >/dev/null
}
