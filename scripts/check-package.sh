#!/bin/bash
# Builds the Debian package and checks it as a user would get it: lintian finds
# no error or warning and no file built without hardening, and unpacked into a
# scratch root its desktop entry and metadata validate, its icons are there,
# its man page renders without warnings, and its program reports the
# package's version and runs a key script headless from there.
set -euo pipefail
cd "$(dirname "$0")/.."
package="$(bash scripts/package.sh)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg-deb -x "$package" "$root"

lintian --display-info --fail-on error,warning "$package" >"$scratch/lintian.txt" 2> >(grep -v 'running with root privileges' >&2) ||
  { cat "$scratch/lintian.txt"; exit 1; }
cat "$scratch/lintian.txt"
# lintian says only "info" of a missing hardening flag; every file the package
# holds, the window module too, is to be built with all of them.
if grep -q ': hardening-' "$scratch/lintian.txt"; then
  echo "a file of the package lacks a hardening flag" >&2
  exit 1
fi
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null
for size in 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x$size/apps/tessaline.png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    { echo "no $size-pixel icon" >&2; exit 1; }
done
grep -q '<polyline' "$root/usr/share/icons/hicolor/scalable/apps/tessaline.svg"
MANPAGER=cat MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/tessaline.1.gz" >"$scratch/man.txt" 2>"$scratch/man-warnings.txt"
if [ -s "$scratch/man-warnings.txt" ] || ! grep -q -- '--headless' "$scratch/man.txt"; then
  echo "the man page does not render cleanly:" >&2
  cat "$scratch/man-warnings.txt" >&2
  exit 1
fi

tessaline="$root/usr/bin/tessaline"
[ -s "$root/usr/lib/tessaline/modules/tessaline-window.so" ] || { echo "no window module in usr/lib/tessaline/modules" >&2; exit 1; }
version="$(basename "$package" | cut -d_ -f2)"
[ "$("$tessaline" --version)" = "tessaline $version" ] || { echo "the program is not version $version" >&2; exit 1; }
mkdir "$scratch/run"
cd "$scratch/run"
printf 'wait:1600 shot:browser Space shot:overview Alt-E "tour" Enter\n' >tour.keys
XDG_CONFIG_HOME="$scratch/config" "$tessaline" --headless --keys tour.keys --shots shots
[ -s shots/browser.png ] && [ -s shots/overview.png ] && [ "$(stat -c %s tour.p01)" = 256 ] ||
  { echo "the installed program did not run the key script" >&2; exit 1; }
echo "$package: checked"
