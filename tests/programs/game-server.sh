#!/usr/bin/env bash
# The game plays against lindwood-server over loopback HTTP: the server remembers the player between runs and refuses
# a request that is not signed with one of its keys.
set -eu
bin=$1
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

"$bin/lindwood-server" --data-dir "$work/server" --port 0 >"$work/address" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do [ -s "$work/address" ] && break; sleep 0.1; done
address=$(head -n 1 "$work/address")
[ -n "$address" ] || { echo "the server did not start"; cat "$work/server.log"; exit 1; }

cat >"$work/start.txt" <<'SCRIPT'
until /scene "StartScene"
until /busy false
expect /profile/uid "40001"
SCRIPT
for run in 1 2; do
  "$bin/lindwood-driver" --data-dir "$work/game" --strict --server "$address" "$work/start.txt" >/dev/null 2>"$work/game.log" ||
    { echo "run $run failed"; tail -n 30 "$work/game.log"; exit 1; }
done
grep -q '"sessions": 2' "$work/server/sandbox/server.json" ||
  { echo "the server forgot the player"; cat "$work/server/sandbox/server.json"; exit 1; }

refusal=$(curl -s -d 'method=mobile_settings&action=get_app_version&platform=and&sig=00000000000000000000000000000000' \
  "$address/game.php")
[[ $refusal == *'"error":"Wrong signature"'* ]] || { echo "a wrong signature was answered: $refusal"; exit 1; }
offer=$(curl -s -o /dev/null -w '%{http_code}' "$address/mobile_billing_offer.php")
[ "$offer" = 405 ] || { echo "a fetch of the offer page without a form got $offer"; exit 1; }
echo "ok"
