#!/bin/bash
# The memory a headless run takes for a long key script, for one or more
# builds side by side: a script of a million tokens (Down and Up on the
# overview, 4 MB, the longest a script may be) and one of a single quoted text
# of 4 MB, each run to its end, against a short script with the same start and
# end. Prints each run's maximum resident set size (GNU time's -v).
# Usage: bash bench/key_script_memory.sh BINARY [BINARY...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bash bench/key_script_memory.sh BINARY [BINARY...]" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time is needed (the time package)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start='wait:1600 Space' end='Alt-E Enter "y"'
echo "$start Down Up $end" >"$work/short.keys"
python3 - "$work" "$start" "$end" <<'PYTHON'
import sys
work, start, end = sys.argv[1:]
tokens = 999_994  # with the start's 2 and the end's 3
with open(f"{work}/million.keys", "w") as keys:
    keys.write(start + " " + "Down Up " * (tokens // 2) + end + "\n")
with open(f"{work}/quoted.keys", "w") as keys:
    keys.write(start + ' "' + "x" * 3_999_000 + '" ' + end + "\n")
PYTHON
printf '%-12s %-40s %s\n' script binary "max RSS (KB)"
for script in short million quoted; do
  for binary in "$@"; do
    binary=$(realpath "$binary")
    rss=$(cd "$work" && /usr/bin/time -f %M "$binary" --headless --no-settings --keys "$script.keys" --shots shots \
      2>&1 >/dev/null | tail -1)
    printf '%-12s %-40s %s\n' "$script" "$binary" "$rss"
  done
done
