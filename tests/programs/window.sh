#!/usr/bin/env bash
# The real window, on a virtual display: it opens at the size asked for, a mouse click on the title's Play button takes
# the game to another scene, it turns upright when made tall, and closing it quits the game cleanly.
set -euo pipefail
bin=$1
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
logged() { grep -q "$1" "$work/log"; }

Xvfb -displayfd 3 -screen 0 1400x1400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
within 10 test -s "$work/display" || { cat "$work/xvfb.log" >&2 && exit 1; }
export DISPLAY=:$(head -1 "$work/display")

# A software renderer on one thread: the machine may be busy with builds. Under the sanitisers, the display's own
# libraries keep memory to the end of the process, which is no leak of ours.
ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=1 "$bin/lindwood-dev" --data-dir "$work/data" --size 1280x720 --lang en 2>"$work/log" &
game=$!
pids+=($game)
window=$(timeout 30 xdotool search --sync --name '^Lindwood$' | head -1) || fail "No window opened"
[[ $(xdotool getwindowgeometry "$window") == *"Geometry: 1280x720"* ]] || fail "The window has the wrong size"
within 60 logged "Scene StartScene" || fail "The title never came"

# The veil and the title's entrance take the first clicks; go on clicking until one of them lands.
clicked() {
  xdotool mousemove --window "$window" 640 648 click 1
  sleep 0.5
  grep "Scene " "$work/log" | tail -1 | grep -qv "Scene StartScene"
}
within 60 clicked || fail "Clicking the title's Play button led nowhere"

xdotool windowsize "$window" 720 1280
within 10 eval '[[ $(xdotool getwindowgeometry "$window") == *"Geometry: 720x1280"* ]]' || fail "The window did not turn"
sleep 1
kill -0 $game 2>/dev/null || fail "The game ended when its window turned"

# Closing the window reaches the game as a request to quit, which it honours with its quit steps.
kill -TERM $game
status=0
wait $game || status=$?
((status == 0)) || fail "The game quit with status $status"
[[ -s $work/data/prefs.db ]] || fail "The game kept nothing of its run"
echo "The window opened, took a click, turned and closed"
