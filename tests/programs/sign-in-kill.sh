#!/usr/bin/env bash
# A first sign-in killed at any of its durable writes leaves the player on one account, the local one or the new one,
# and once signed in they hold what they had plus the new account's bonus: nothing is lost or paid twice. The one
# exception is the server's: it tells a new account what it is owed (the coins carried over and the welcome) once, in
# the reply to the first sync, so a kill after the server has sent that reply and before the game has saved it loses
# those coins, as it would with any server that grants once. The player then holds a new profile's coins.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/driven.bash"
armed=$work/armed

# While the file $armed exists, the process kills itself right after its KILL_AT_SYNC-th durable write.
cat >"$work/kill.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

static int synced;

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
build_preload kill

# Starts the game on $data; with an argument, armed to die at that durable write.
start() {
  coproc DRIVER {
    KILL_WHILE=$armed KILL_AT_SYNC=${1:-0} LD_PRELOAD=$work/kill.so exec "$bin/lindwood-driver" --data-dir "$data" \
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
# Whether the server has told the new account what it was owed while the disk holds no profile of that account, so that
# the reply that told it was never saved.
welcome_lost() {
  python3 - "$data" <<'PY'
import json, sqlite3, sys
data = sys.argv[1]
rows = dict(sqlite3.connect(f"{data}/prefs.db").execute("SELECT key, value FROM prefs"))
try:
    accounts = json.load(open(f"{data}/sandbox/server.json")).get("accounts", [])
except (OSError, ValueError):
    accounts = []
told = any(a.get("network") == "vk" and a.get("pid") == "77" and not a.get("welcomePending") for a in accounts)
print("yes" if told and not rows.get("vk_77") else "no")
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

# A new player buys a pack, which the new account takes over, and signs in.
local=260
signed=$((local + 250))
fresh=160
lost=0
for ((at = 1; ; ++at)); do
  data=$work/data$at
  rm -f "$armed"
  start "$at"
  on_title
  buy_pack
  send 'wait 3'
  send 'tap Landscape/Frame/Close'
  send 'wait 1'
  coins
  ((coins == local)) || fail "$coins coins after the pack where $local were due"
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

  due=$signed
  if [[ $(welcome_lost) == yes ]]; then
    due=$fresh
    ((++lost))
  fi
  rm -f "$armed"
  start
  settle
  case $(account) in
  local_0)
    coins
    ((coins == local)) || fail "Killed at write $at, on the local account: $coins coins where $local were due"
    for command in "${sign_in[@]}"; do send "$command"; done
    ;;
  vk_77) ;;
  *) fail "Killed at write $at, the player is on the account $(account)" ;;
  esac
  coins
  ((coins == due)) || fail "Killed at write $at, signed in: $coins coins where $due were due"
  send 'restart'
  settle
  coins
  ((coins == due)) || fail "Killed at write $at, after another start: $coins coins where $due were due"
  stop
done
((at > 1)) || fail "The sign-in made no durable write"
echo "A first sign-in killed at each of its $((at - 1)) durable writes lost and doubled nothing, beyond what the" \
  "server told at $lost writes before the game had saved it"
