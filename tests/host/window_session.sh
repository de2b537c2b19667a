#!/bin/sh
# Runs inside xvfb-run: starts the editor's window, types Esc after the title
# (leaving the voice source browser for the overview), takes a screenshot, measures its CPU time over 5 seconds of waiting for a key, then
# closes the window twice, as a window manager's close button does: the first
# close ends the session as Alt-E does, the second ends it at once.
# Usage: window_session.sh BINARY OUTDIR CLOSE_WINDOW
binary=$1
out=$2
close_window=$3
cd "$out" || exit 1
# Under AddressSanitizer, the system's D-Bus and GL libraries that SDL loads
# leave allocations behind at exit; our own code's leaks are checked by the
# headless tests, so leak checking is off for the window alone.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$binary" >"$out/stdout" 2>"$out/stderr" &
pid=$!
sleep 2.5
xdotool search --sync --name Tessaline windowfocus --sync key Escape
sleep 1
xwd -root -silent -out "$out/screen.xwd"
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 5
after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
echo "$before $after $(getconf CLK_TCK)" >"$out/cpu"
window=$(xdotool search --name Tessaline | head -n 1)
"$close_window" "$window"
sleep 0.5
"$close_window" "$window"
wait "$pid"
echo $? >"$out/status"
