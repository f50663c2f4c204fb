# Shared by the project's scripts: install what is missing, configure and build.
# Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

# check_options USAGE ARG...: -h or --help prints USAGE and ends the script;
# any other word beginning with "-" is refused with USAGE on stderr.
check_options() {
  local usage="$1" arg
  shift
  for arg in "$@"; do
    case "$arg" in
      -h|--help) printf '%s\n' "$usage"; exit 0 ;;
      -*) printf 'unknown option: %s\n%s\n' "$arg" "$usage" >&2; exit 2 ;;
    esac
  done
}

install_packages() {
  local wanted missing
  mapfile -t wanted < <(grep -v -e '^#' -e '^$' "$ROOT/scripts/packages.txt" | sort -u)
  # One query for all of them; a package dpkg does not know is missing too.
  mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") \
    <(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${wanted[@]}" 2>/dev/null | awk '$1 == "ii" {print $2}' | sort -u))
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# build DIR [cmake options...]
build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

# A private directory for one run, removed with every process started into
# PIDS when the script ends.
start_session() {
  RUN="$(mktemp -d "/tmp/cabin-$1-XXXXXX")"
  PIDS=()
  trap end_session EXIT
  trap 'exit 130' INT TERM
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$RUN}"
}

# Stops in the reverse order of start, each process gone before the next is
# told: the display before the stand-in it talks to, the X server last.
end_session() {
  local i
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    kill "${PIDS[i]}" 2>/dev/null || true
    wait "${PIDS[i]}" 2>/dev/null || true
  done
  rm -rf "$RUN"
}

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds.
wait_for() {
  local tries=$(($1 * 10)); shift
  until "$@"; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then return 1; fi
    sleep 0.1
  done
}

# start_stand_in BUILD SOCKET CONFIG: centrald-sim with a cabin, once it
# serves SOCKET (control lines on SOCKET.ctl).
start_stand_in() {
  "$1/sim/centrald-sim" --socket "$2" --config "$3" >"$2.log" 2>&1 &
  local pid=$!
  PIDS+=($pid)
  wait_for 10 stand_in_settled "$pid" "$2" && test -S "$2.ctl" || { cat "$2.log" >&2; exit 1; }
}

# stand_in_settled PID SOCKET: it serves its control socket, or it has ended.
stand_in_settled() { test -S "$2.ctl" || ! kill -0 "$1" 2>/dev/null; }

# Without DISPLAY, a private Xvfb becomes the display; HEADLESS is then 1.
ensure_display() {
  HEADLESS=""
  [ -n "${DISPLAY:-}" ] && return 0
  HEADLESS=1
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$RUN/xdisplay" 2>"$RUN/xvfb.log" &
  PIDS+=($!)
  wait_for 10 grep -q . "$RUN/xdisplay" || { cat "$RUN/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$RUN/xdisplay")"
}
