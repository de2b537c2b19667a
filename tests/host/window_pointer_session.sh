#!/bin/sh
# Runs inside xvfb-run: starts the editor's window, leaves the voice source
# browser with Esc after the title, then works the page with real pointer
# events from xdotool (positions in the picture's pixels, mapped through the
# window's scale and letterbox), takes a screenshot and ends with Alt-E.
# Each line of the pointer file is one of:
#   click X Y | rclick X Y | wheel N X Y | drag X1 Y1 X2 Y2
# Usage: window_pointer_session.sh BINARY OUTDIR POINTER_FILE
binary=$1
out=$2
pointer=$3
cd "$out" || exit 1
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$binary" --no-settings >"$out/stdout" 2>"$out/stderr" &
pid=$!
sleep 2.5
window=$(xdotool search --sync --name Tessaline | head -n 1)
xdotool windowfocus --sync "$window" key Escape
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
# The picture: 640 x 480 at the largest whole scale of its width that fits, centred.
scale=$(( WIDTH / 640 < HEIGHT * 4 / 3 / 640 ? WIDTH / 640 : HEIGHT * 4 / 3 / 640 ))
left=$(( (WIDTH - 640 * scale) / 2 ))
top=$(( (HEIGHT - 480 * scale) / 2 ))
at() { xdotool mousemove --window "$window" $((left + $1 * scale + scale / 2)) $((top + $2 * scale + scale / 2)); }
while read -r what a b c d; do
  case $what in
    click) at "$a" "$b"; xdotool click 1 ;;
    rclick) at "$a" "$b"; xdotool click 3 ;;
    wheel)
      at "$b" "$c"
      button=4; n=$a
      if [ "$n" -lt 0 ]; then button=5; n=$((-n)); fi
      xdotool click --repeat "$n" --delay 50 "$button" ;;
    drag)
      at "$a" "$b"; xdotool mousedown 1
      for i in 1 2 3 4 5 6 7 8; do
        at $((a + (c - a) * i / 8)) $((b + (d - b) * i / 8)); sleep 0.02
      done
      xdotool mouseup 1 ;;
  esac
  sleep 0.3
done <"$pointer"
sleep 0.5
xwd -root -silent -out "$out/screen.xwd"
xdotool key alt+e
sleep 0.5
kill "$pid" 2>/dev/null
wait "$pid"
exit 0
