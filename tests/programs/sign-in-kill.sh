#!/usr/bin/env bash
# usage: sign-in-kill.sh BIN [tick N]
# A first sign-in killed anywhere, at any of its durable writes or on any tick from the tap that signs in to the first
# level, leaves the player on one account, the local one or the new one, and once signed in they hold what they had
# plus the new account's bonus: nothing is lost or paid twice, also when the kill falls after the server has told the
# new account what it is owed and before the game has saved the reply. With "tick N" it tries the kill on that tick
# alone; the whole test runs the ticks four at a time.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/driven.bash"
armed=$work/armed

# While the file $armed exists, the process kills itself right after its KILL_AT_SYNC-th durable write. The sandbox's
# server flushes on a thread of its own, so the writes are counted atomically.
cat >"$work/kill.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

static _Atomic int synced;

static int After(int result) {
  const char* flag = getenv("KILL_WHILE");
  const char* at = getenv("KILL_AT_SYNC");
  if (flag && at && access(flag, F_OK) == 0 && ++synced == atoi(at)) kill(getpid(), SIGKILL);
  return result;
}
#define PASS(name, ...) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))(__VA_ARGS__)
int fsync(int fd) { return After(PASS(fsync, fd)); }
int fdatasync(int fd) { return After(PASS(fdatasync, fd)); }
EOF

# Starts the game on $data; with an argument, armed to die at that durable write.
start() {
  coproc DRIVER {
    KILL_WHILE=$armed KILL_AT_SYNC=${1:-0} LD_PRELOAD=${preload:-} exec "$bin/lindwood-driver" --data-dir "$data" \
      2>>"$work/log"
  }
  game=$DRIVER_PID
}
stop() {
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}
# Waits for the start to settle; a signed-in player keeps the device's progress when asked.
settle() {
  send 'wait 1'
  send 'until /busy false 30'
  send 'wait 3'
  send 'until /busy false 30'
  send 'state /windows'
  if [[ $answer == *CloudWindowController* ]]; then
    send 'tap Local/Choose'
    send 'wait 3'
    send 'until /busy false 30'
  fi
}
account() {
  python3 - "$data/prefs.db" <<'PY'
import sqlite3, sys
rows = dict(sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM prefs"))
settings = dict(line.split(" ", 1) for line in rows["Settings"].split("\r\n") if " " in line)
print(f"{settings['platform']}_{settings['id']}")
PY
}
# The coins of the new account's profile on the disk, or none.
saved_coins() {
  python3 - "$data/prefs.db" <<'PY'
import json, sqlite3, sys
rows = dict(sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM prefs"))
print(json.loads(rows["vk_77"])["money"]["currency"] if rows.get("vk_77") else "none")
PY
}
sign_in=('until /scene "StartScene"' 'tap SignIn/Social' 'until /windows ["AuthWindowController"]'
  'next login success' 'tap VK' 'until /windows [] 20' 'wait 3')

# A new player buys a pack, which the new account takes over, and comes to the sign-in.
local=260
signed=$((local + 250))
buy_and_come_to_sign_in() {
  on_title
  buy_pack
  send 'wait 3'
  send 'tap Landscape/Frame/Close'
  send 'wait 1'
  coins
  ((coins == local)) || fail "$coins coins after the pack where $local were due"
}
# After a kill, the game started again unless a second argument says it is: the next starts show what a sign-in
# without the kill gives.
check_after_kill() {
  rm -f "$armed"
  [[ -n ${2:-} ]] || start
  settle
  case $(account) in
  local_0)
    coins
    ((coins == local)) || fail "Killed $1, on the local account: $coins coins where $local were due"
    for command in "${sign_in[@]}"; do send "$command"; done
    ;;
  vk_77) ;;
  *) fail "Killed $1, the player is on the account $(account)" ;;
  esac
  coins
  ((coins == signed)) || fail "Killed $1, signed in: $coins coins where $signed were due"
  send 'restart'
  settle
  coins
  ((coins == signed)) || fail "Killed $1, after another start: $coins coins where $signed were due"
  stop
}

if [[ ${2:-} == tick ]]; then
  tick=$3
  data=$work/data
  start
  buy_and_come_to_sign_in
  for command in "${sign_in[@]:0:5}"; do send "$command"; done
  ((tick == 0)) || send "wait $(python3 -c "print(f'{$tick / 60:.6f}')")"
  # The driver's kill starts the game again on the same folder without its quit steps.
  send 'kill'
  check_after_kill "on tick $tick after the tap" started
  exit 0
fi

build_preload kill
preload=$work/kill.so
for ((at = 1; ; ++at)); do
  data=$work/data$at
  rm -f "$armed"
  start "$at"
  buy_and_come_to_sign_in
  touch "$armed"
  died=false
  for command in "${sign_in[@]}"; do try "$command" || { died=true && break; }; done
  if ! $died; then
    # The sign-in has ended: what it was given is on the disk.
    coins
    ((coins == signed)) || fail "Signed in without a kill: $coins coins where $signed were due"
    [[ $(saved_coins) == "$signed" ]] || fail "Signed in without a kill: $(saved_coins) coins saved where $signed were due"
    stop
    break
  fi
  stop
  check_after_kill "at write $at"
done
((at > 1)) || fail "The sign-in made no durable write"
writes=$((at - 1))

# How many ticks there are from the tap to the first level, into which a new player goes at once.
preload=
data=$work/measured
start
buy_and_come_to_sign_in
for command in "${sign_in[@]:0:4}"; do send "$command"; done
send 'measure'
send 'tap VK'
send 'until /scene "LevelScene" 30'
send 'until /busy false 30'
send 'measure'
ticks=$(sed -E 's/.*"ticks": *([0-9]+).*/\1/' <<<"$answer")
stop
seq 0 "$ticks" | xargs -P 4 -I{} bash "$0" "$bin" tick {} || fail "A kill on a tick of the sign-in lost or paid coins"
echo "A first sign-in killed at each of its $writes durable writes, and on each of the $ticks ticks from the tap to" \
  "the first level, lost and doubled nothing: $signed coins after each start, as without a kill"
