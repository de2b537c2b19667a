#!/bin/sh
# Runs inside xvfb-run: starts the editor's window with a US layout, leaves
# the voice source browser, then switches the layout while the editor runs
# and types with it, taking a screenshot after each step:
#   name.xwd      German layout: the common page after typing Zy€<># as the
#                 name (the euro sign is not in the console's code page)
#   bias.xwd      German layout: partial 1's Bias Point1 after typing <C4
#   memorize.xwd  French layout: Alt with the key that carries M there
#   cyrillic.xwd  Russian layout, which has no Latin letters: Alt with the
#                 key in M's place (after the first Memorize box is gone)
# It ends by closing the window twice (the name typed is kept in a rescue
# file in OUTDIR).
# Usage: layout_session.sh BINARY OUTDIR CLOSE_WINDOW
binary=$1
out=$2
close_window=$3
cd "$out" || exit 1
setxkbmap us || exit 1
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$binary" >"$out/stdout" 2>"$out/stderr" &
pid=$!
sleep 2.5
xdotool search --sync --name Tessaline windowfocus --sync key Escape
sleep 0.5
setxkbmap de || exit 1
sleep 0.3
xdotool key F5
sleep 0.3
xdotool type --delay 50 'Zy€<>#'
xdotool key Return
sleep 0.5
xwd -root -silent -out "$out/name.xwd"
xdotool key F1 Down Down Down
sleep 0.3
xdotool type --delay 50 '<C4'
xdotool key Return
sleep 0.5
xwd -root -silent -out "$out/bias.xwd"
setxkbmap fr || exit 1
sleep 0.3
xdotool key alt+m
sleep 0.3
xwd -root -silent -out "$out/memorize.xwd"
sleep 1
setxkbmap ru || exit 1
sleep 0.3
xdotool key alt+Cyrillic_softsign
sleep 0.3
xwd -root -silent -out "$out/cyrillic.xwd"
window=$(xdotool search --name Tessaline | head -n 1)
"$close_window" "$window"
sleep 0.5
"$close_window" "$window"
wait "$pid"
