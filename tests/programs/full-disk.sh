#!/usr/bin/env bash
# A save that meets a full disk is reported and leaves the last save as it was; a pack paid for meanwhile is credited
# once, at the next start with room on the disk.
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib/driven.bash"
data=$work/data
full=$work/full

# While the file $full exists, every write to a file of the game's fails as on a full disk.
cat >"$work/full.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static int Full(int fd) {
  const char* flag = getenv("FULL_DISK_WHILE");
  struct stat file;
  if (fd <= 2 || !flag || access(flag, F_OK) != 0 || fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) return 0;
  errno = ENOSPC;
  return 1;
}
#define PASS(name, ...) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))(__VA_ARGS__)
ssize_t write(int fd, const void* bytes, size_t size) { return Full(fd) ? -1 : PASS(write, fd, bytes, size); }
ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at) {
  return Full(fd) ? -1 : PASS(pwrite, fd, bytes, size, at);
}
ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t at) {
  return Full(fd) ? -1 : PASS(pwrite64, fd, bytes, size, at);
}
ssize_t writev(int fd, const struct iovec* parts, int count) { return Full(fd) ? -1 : PASS(writev, fd, parts, count); }
EOF
build_preload full

start() {
  coproc DRIVER {
    FULL_DISK_WHILE=$full LD_PRELOAD=$work/full.so exec "$bin/lindwood-driver" --data-dir "$data" --strict 2>>"$work/log"
  }
  game=$DRIVER_PID
}
# Prints a member of the stored profile at a dotted path; fails when the stored database is damaged.
saved() {
  python3 - "$data/prefs.db" "$1" <<'PY'
import json, sqlite3, sys
database = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
if database.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
    sys.exit("damaged")
value = json.loads(database.execute("SELECT value FROM prefs WHERE key = 'local_0'").fetchone()[0])
for member in sys.argv[2].split("."):
    value = value[member]
print(value)
PY
}
completed() { grep -cE '"service": *"store", *"call": *"completed"' "$data/sandbox/journal.jsonl" || true; }

start
on_title
send 'level 1'
send 'autoplay'
for _ in $(seq 100); do
  [[ $(saved statistics.lastPassedLevel 2>/dev/null) == 1 ]] && break
  send 'wait 0.1'
done
[[ $(saved statistics.lastPassedLevel) == 1 ]] || fail "The won level never reached the disk"
before=$(saved money.currency)

touch "$full"
send 'tolerate Cannot save'
send 'kill'
on_title
buy_pack
send 'wait 3'
send 'expect /errors has "Cannot save"'
[[ $(saved money.currency) == "$before" ]] || fail "The save changed on a full disk"
[[ $(saved statistics.lastPassedLevel) == 1 ]] || fail "The save lost its level on a full disk"
(($(completed) == 0)) || fail "The store heard that a pack was credited that never reached the disk"
kill -KILL "$game"
wait "$game" 2>/dev/null || true
game=

rm "$full"
start
on_title
send 'wait 3'
send "expect /profile/money/currency \"$((before + 100))\""
send 'expect /profile/statistics/lastPassedLevel 1'
(($(completed) == 1)) || fail "The pack paid for on a full disk was not completed once"
quit
wait "$game" 2>/dev/null || true
game=
echo "A full disk was reported and the last save kept"
