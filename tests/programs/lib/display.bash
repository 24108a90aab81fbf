# What the tests of the real window share: a work folder that goes at the end with every process started, a way to
# fail that shows the game's log, a wait for a condition, and a virtual display.
# Source it; it sets $work, and a test adds the processes it starts to $pids.

for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is missing: run scripts/setup check" >&2 && exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Fails the test with a message, after the game's log ($work/log).
fail() {
  echo "$1" >&2
  echo "--- the game's log:" >&2
  cat "$work/log" >&2 || true
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Starts a virtual display and points DISPLAY at it.
start_display() {
  Xvfb -displayfd 3 -screen 0 1400x1400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  within 10 test -s "$work/display" || { cat "$work/xvfb.log" >&2 && exit 1; }
  export DISPLAY=:$(head -1 "$work/display")
}

# Opens the development build from the folder $1 in a window of 1280 by 720, with its log in $work/log, and sets $game
# and $window. A software renderer on one thread: the machine may be busy with builds. Under the sanitisers, the
# display's own libraries keep memory to the end of the process, which is no leak of ours.
start_game() {
  ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=1 "$1/lindwood-dev" --data-dir "$work/data" --size 1280x720 --lang en \
    2>"$work/log" &
  game=$!
  pids+=($game)
  window=$(timeout 30 xdotool search --sync --name '^Lindwood$' | head -1) || fail "No window opened"
}
