# Shared by the project's scripts: install what is missing, configure and build.
# Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

# check_options USAGE ARG...: -h or --help prints USAGE and ends the script;
# any other word beginning with "-" is refused with USAGE on stderr.
check_options() {
  local usage="$1" arg
  shift
  for arg in "$@"; do
    case "$arg" in
      -h|--help) printf '%s\n' "$usage"; exit 0 ;;
      -*) refuse "$usage" "unknown option: $arg" ;;
    esac
  done
}

# refuse USAGE REASON: says what was wrong, then the usage, and ends with 2.
refuse() {
  printf '%s\n%s\n' "$2" "$1" >&2
  exit 2
}

# The package manager's locks; apt-get waits up to this long for them.
APT_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)
APT_LOCK_WAIT=600

# apt_lock_holder: the process that holds one of the package manager's locks,
# as "PID (NAME)"; fails when none is held.
apt_lock_holder() {
  local lock inode pid
  for lock in "${APT_LOCKS[@]}"; do
    inode="$(stat -c %i "$lock" 2>/dev/null)" || continue
    pid="$(awk -v inode="$inode" '{n = split($6, f, ":"); if (f[n] == inode) {print $5; exit}}' /proc/locks)"
    if [ -n "$pid" ]; then
      echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo gone))"
      return 0
    fi
  done
  return 1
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
    local holder wait=(-o "DPkg::Lock::Timeout=$APT_LOCK_WAIT")
    if holder="$(apt_lock_holder)"; then
      echo "waiting for the package manager's lock, held by process $holder (at most $APT_LOCK_WAIT s)"
    fi
    $sudo apt-get update -qq "${wait[@]}"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${wait[@]}" "${missing[@]}"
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
# serves SOCKET (control lines on SOCKET.ctl); its process id in STAND_IN_PID.
start_stand_in() {
  "$1/sim/centrald-sim" --socket "$2" --config "$3" >"$2.log" 2>&1 &
  STAND_IN_PID=$!
  PIDS+=($STAND_IN_PID)
  wait_for 10 stand_in_settled "$STAND_IN_PID" "$2" && test -S "$2.ctl" || { cat "$2.log" >&2; exit 1; }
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
