#!/bin/bash
# Makes the README's screenshots in docs/ with the program itself, headless:
# the voice source browser over voice files this run saves, the overview and
# a partial page of the simulated D-10's own tone, its patch page, a drag
# of an envelope's corner with the mouse, and an MT-32's and a D-110's parts page. Usage: screenshots.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
cmake -S "$root" -B "$build" -DTESSALINE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tessaline >/dev/null
tessaline="$(cd "$build" && pwd)/tessaline"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/settings"  # the screenshots show the defaults, whatever the user keeps
cd "$work"

# Voice files to list: the instrument's tone and two random voices, saved by the editor.
# (A key script is an ordinary file: the program reads no pipes.)
printf '%s\n' \
  'wait:1600 Space Alt-S "chimes" Enter' \
  'Alt-R Alt-S "random-1" Enter Alt-R Alt-S "random-2" Enter' \
  'Alt-E Esc Esc' >"$work/save.keys"
"$tessaline" --headless --keys "$work/save.keys" --shots "$work/unused"
# Longer and non-ASCII names, as other programs may have named them.
cp chimes.p01 "Glockenspiel-hell.p01"
cp random-1.p01 "Zürich-Glocke.p01"

printf '%s\n' \
  'wait:1600 Right shot:browser Left Space wait:200 shot:overview' \
  'F1 shot:partial F6 Alt-G Right shot:patch Esc Alt-E Esc Esc' >"$work/shots.keys"
"$tessaline" --headless --keys "$work/shots.keys" --shots "$work/shots"
# The TVA envelope typed in on the all-zero voice's first partial, then its second corner dragged.
printf '%s\n' \
  'wait:1600 Esc F1 "80" Enter Right "60" Enter Right "70" Enter Right "50" Enter' \
  'Down "40" Enter Left "25" Enter Left "30" Enter Left "20" Enter' \
  'drag:291,32,330,55 wait:200 shot:drag' >"$work/drag.keys"
"$tessaline" --headless --keys "$work/drag.keys" --shots "$work/shots" || [ $? -eq 3 ]  # 3: the script ran out, as meant
# The parts and system page of an MT-32 and of a D-110, read from their simulated instruments.
printf '%s\n' 'wait:1600 Space idle F8 Alt-G idle shot:parts Esc Esc' >"$work/parts.keys"
for model in MT-32 D-110; do
  "$tessaline" --model "$model" --headless --keys "$work/parts.keys" --shots "$work/$model" || [ $? -eq 3 ]
  cp "$work/$model/parts.png" "$root/docs/screenshot-parts-$(echo "$model" | tr -d - | tr A-Z a-z).png"
done
for shot in browser overview partial patch drag; do
  cp "$work/shots/$shot.png" "$root/docs/screenshot-$shot.png"
done
echo "docs/screenshot-browser.png, docs/screenshot-overview.png, docs/screenshot-partial.png, docs/screenshot-patch.png, docs/screenshot-drag.png, docs/screenshot-parts-mt32.png, docs/screenshot-parts-d110.png"
