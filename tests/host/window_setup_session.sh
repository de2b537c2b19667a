#!/bin/sh
# Runs inside xvfb-run: starts the editor's window with the settings under
# XDG_CONFIG_HOME, takes a screenshot while the title shows and one while the
# voice source browser shows its first notice, types KEYS (xdotool's names),
# takes a third, then closes the window twice, as a window manager's close
# button does.
# Usage: window_setup_session.sh BINARY OUTDIR CLOSE_WINDOW KEYS...
binary=$1
out=$2
close_window=$3
shift 3
cd "$out" || exit 1
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$binary" >"$out/stdout" 2>"$out/stderr" &
pid=$!
window=$(xdotool search --sync --name Tessaline | head -n 1)
sleep 0.7
xwd -root -silent -out "$out/title.xwd"
sleep 1.6
xwd -root -silent -out "$out/notice.xwd"
xdotool windowfocus --sync "$window" key --delay 150 "$@"
sleep 1
xwd -root -silent -out "$out/keys.xwd"
"$close_window" "$window"
sleep 0.5
"$close_window" "$window"
wait "$pid"
echo $? >"$out/status"
