#!/usr/bin/env bash
# A paid pack is credited exactly once, whichever step of the purchase the game is killed at: before the payment,
# after it, after the coins reached the game, or after the store heard that the purchase is complete.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/driven.bash"

# Starts the game on $data, reading commands one a line and answering each with one line.
start() {
  coproc DRIVER { exec "$bin/lindwood-driver" --data-dir "$data" --strict 2>>"$work/log"; }
  game=$DRIVER_PID
}
store_calls() { grep -c "\"service\": *\"store\", *\"call\": *\"$1\"" "$data/sandbox/journal.jsonl" || true; }

pack=100
for step in purchase charged delivered completed; do
  data=$work/$step
  start
  on_title
  coins
  before=$coins
  buy_pack
  # The game stands still between commands, so it is killed exactly where the journal shows it to be.
  for _ in $(seq 600); do
    (($(store_calls "$step") > 0)) && break
    send 'wait 0.016'
  done
  (($(store_calls "$step") == 1)) || fail "The purchase never reached the step '$step'"
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  game=

  start
  on_title
  send 'wait 3'
  coins
  want=$((before + pack))
  [[ $step == purchase ]] && want=$before
  ((coins == want)) || fail "Killed after '$step': $coins coins where $want were due"
  if [[ $step != purchase ]]; then
    (($(store_calls completed) == 1)) || fail "Killed after '$step': the purchase was not completed once"
  fi
  # Another start redelivers nothing and credits nothing.
  send 'restart'
  on_title
  send 'wait 3'
  coins
  ((coins == want)) || fail "Killed after '$step': a second start left $coins coins where $want were due"
  quit
  wait "$game" 2>/dev/null || true
  game=
done
echo "Each purchase was credited once, wherever it was killed"
