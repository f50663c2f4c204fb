# Shared by the benchmark scripts: the Release tree in build/bench.
# Sourced, not run.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
BUILD="$ROOT/build/bench"

# check_configurations USAGE ARG...: --help and unknown options as every
# script answers them; a word that names no configuration is refused too.
check_configurations() {
  local usage="$1" arg
  shift
  check_options "$usage" "$@"
  for arg in "$@"; do
    if [ ! -f "$ROOT/sim/cabins/$arg.conf" ]; then
      printf 'unknown configuration: %s\n%s\n' "$arg" "$usage" >&2
      exit 2
    fi
  done
}

# bench_build TARGET...: installs what is missing, configures once and builds
# only the targets named.
bench_build() {
  install_packages
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DCABIN_HWCLOCK="$ROOT/scripts/hwclock-stub" >/dev/null
  cmake --build "$BUILD" -j "$JOBS" --target "$@" >/dev/null
}
