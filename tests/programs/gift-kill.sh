#!/usr/bin/env bash
# usage: gift-kill.sh BIN [tick N]
# A gift accepted while the server fails to hear of it, with the game killed on any tick from the tap to a second
# after it, is paid once: after the restart the player holds its coins and the mail no longer offers it, or holds
# neither and may accept it again. Either way they end with the coins of a run without the kill. With "tick N" it tries
# the kill on that tick alone; the whole test runs the ticks four at a time.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/driven.bash"
gift='Lindwood: +30 coins!'
before=410
paid=$((before + 30))
last=60

start() {
  coproc DRIVER { exec "$bin/lindwood-driver" --data-dir "$data" 2>>"$work/log"; }
  game=$DRIVER_PID
}
stop() {
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}
# A signed-in player's start ends in the mail, which the game opens while gifts wait; they keep the device's progress
# when asked which to keep.
to_the_mail() {
  send 'wait 1'
  send 'until /busy false 30'
  send 'state /windows'
  if [[ $answer == *CloudWindowController* ]]; then send 'tap Local/Choose'; fi
  send 'until /scene "MessageScene" 60'
  send 'until /busy false 30'
  send 'until /texts has "Clara Moss" 10'
}
offered() {
  send 'state /texts'
  [[ $answer == *"$gift"* ]]
}

if [[ ${2:-} == tick ]]; then
  tick=$3
  data=$work/data
  start
  for command in 'until /scene "StartScene"' 'until /busy false' 'level 1' 'autoplay' \
    'until /windows/0 "LevelWinWindowController"' 'kill' 'until /scene "StartScene"' 'until /busy false' \
    'tap SignIn/Social' 'until /windows ["AuthWindowController"]' 'tap VK' 'until /texts has "Sandbox"' \
    'tap Sandbox/Choices/Sign in' 'until /scene "MessageScene" 40' 'until /busy false' "until /texts has \"$gift\" 10"; do
    send "$command"
  done
  coins
  ((coins == before)) || fail "$coins coins in the mail where $before were due"
  send 'reply mobile_virality/accept 500 Internal error'
  send 'tap Rows/1/Accept'
  ((tick == 0)) || send "wait $(python3 -c "print(f'{$tick / 60:.6f}')")"
  send 'kill'
  to_the_mail
  coins
  if offered; then
    ((coins == before)) || fail "Killed on tick $tick after the tap: the gift is offered again with $coins coins"
    send 'tap Rows/1/Accept'
    send 'wait 1'
    coins
  fi
  ((coins == paid)) || fail "Killed on tick $tick after the tap: $coins coins where $paid were due"
  send 'restart'
  to_the_mail
  coins
  ! offered || fail "Killed on tick $tick after the tap: the gift is offered once more after another start"
  ((coins == paid)) || fail "Killed on tick $tick after the tap, after another start: $coins coins where $paid were due"
  stop
  exit 0
fi

seq 0 "$last" | xargs -P 4 -I{} bash "$0" "$bin" tick {} || fail "A kill on a tick of the gift's acceptance lost or paid coins"
echo "A gift accepted while the server failed to hear of it, killed on each of the $((last + 1)) ticks from the tap" \
  "to a second after it, was paid once: $paid coins after each start, as without a kill"
