# What the tests that drive the game through its driver share: a work folder that goes at the end with the game, a way
# to fail that shows the store's journal and the game's log, the sending of commands, and the building of a library
# that the game is started with in front of its own, and the steps that the tests take in the game.
# Source it; it sets $work. A test's start() sets $game to the driver's coprocess DRIVER, and $data to its data folder.

work=$(mktemp -d)
game=
data=
cleanup() {
  [[ -n $game ]] && kill -KILL "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Fails the test with a message, after the store's part of the journal and the end of the game's log ($work/log).
fail() {
  echo "$1" >&2
  echo "--- the store's journal:" >&2
  grep '"store"' "$data/sandbox/journal.jsonl" >&2 2>/dev/null || true
  echo "--- the game's log:" >&2
  tail -n 40 "$work/log" >&2 || true
  exit 1
}

# Sends a command to the driver; answers false once the game has died. The answer is left in $answer.
try() {
  { echo "$1" >&"${DRIVER[1]}"; } 2>/dev/null || return 1
  read -r answer <&"${DRIVER[0]}" || return 1
  [[ -n ${TRACE:-} ]] && echo "$1 -> ${answer:0:120}" >&2
  return 0
}
# Sends a command and fails unless it succeeds.
send() {
  try "$1" || fail "The game ended at: $1"
  [[ $answer == '{"ok":true'* ]] || fail "$1: $answer"
}

# Waits for the title to take input.
on_title() {
  send 'until /scene "StartScene"'
  send 'until /busy false'
}
# Leaves the coins of the profile, as it would be saved now, in $coins.
coins() {
  send 'state /profile/money/currency'
  coins=$(sed -E 's/.*"state": *"?([0-9]+)"?.*/\1/' <<<"$answer")
}
# Opens the bank and buys its pack of 100 coins, the store agreeing.
buy_pack() {
  send 'show ShowBank'
  send 'until /windows ["WindowBankController"]'
  send 'next store success'
  send 'tap Landscape/List/Rows/coins_0100'
}
# Ends the game with its quit steps.
quit() {
  echo 'quit' >&"${DRIVER[1]}" || true
  exec {DRIVER[1]}>&-
}

# Builds $work/NAME.so from the C source $work/NAME.c.
build_preload() {
  local compiler
  compiler=$(command -v clang-19 || command -v cc)
  "$compiler" -shared -fPIC -O1 -o "$work/$1.so" "$work/$1.c" -ldl
}
