#!/usr/bin/env bash
# The release game carries no developer's menu, cheat or developer log, and its command line refuses the development
# switch; the development game carries them all.
set -euo pipefail
bin=$1
command -v nm >/dev/null || { echo "nm is missing: run scripts/setup check" >&2 && exit 1; }

# Code of the developer's tools, by the names of its classes. The game itself may only hold the menu's two events.
tools='HUDNode|HUDWidget|HUDDelegate::[A-Za-z]+\(|AddMoneyNode|LevelWinWidget|ConsoleWidget|RemoteDebug|FileAutologger|HockeyCurl'

found=$(nm -C "$bin/lindwood" | grep -E "$tools" || true)
if [[ -n $found ]]; then
  echo "the release game holds developer tools:" >&2
  echo "$found" | head -20 >&2
  exit 1
fi
development=$(nm -C "$bin/lindwood-dev")
grep -qE 'AddMoneyNode::OnClick' <<<"$development" || { echo "the development game lacks its cheats" >&2 && exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for flag in --dev --strict --seed=1; do
  status=0
  "$bin/lindwood" --data-dir "$work" "$flag" >"$work/out" 2>&1 || status=$?
  if ((status != 2)); then
    echo "the release game took $flag (status $status):" >&2
    cat "$work/out" >&2
    exit 1
  fi
done
echo "the release game has no developer tools"
