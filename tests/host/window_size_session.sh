#!/bin/sh
# Runs inside xvfb-run: starts the editor's window for an adapter and writes
# its size and its minimum size as the window manager is told them.
# Usage: window_size_session.sh BINARY ADAPTER OUTFILE
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$1" --display "$2" >/dev/null 2>&1 &
pid=$!
window=$(xdotool search --sync --name Tessaline | head -n 1)
sleep 0.3
{
  xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)='
  xprop -id "$window" WM_NORMAL_HINTS | sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/MIN_WIDTH=\1\nMIN_HEIGHT=\2/p'
} >"$3"
kill -9 "$pid"
wait "$pid" 2>/dev/null
exit 0
