#!/bin/bash
# Installs the Debian packages that building, running and testing need, and
# only those that are missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev zlib1g-dev librtmidi-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  console-data hershey-fonts-data       # the fonts compiled into the program
  xvfb xauth x11-apps xdotool           # the window test: virtual display, screenshot, key
  x11-utils                             # the window's size hints (xprop), its key presses counted (xev)
  x11-xserver-utils                     # the window's benchmark: the server's own key repeat (xset)
  x11-xkb-utils imagemagick             # keyboard layouts under Xvfb; pictures compared by pixel
  jackd2 libjack-jackd2-dev             # the end-to-end test through a real JACK server
  libportsmf-dev                        # Standard MIDI Files read for their system-exclusive data
  libsqlite3-dev                        # the library of the user's sounds
  clang libclang-rt-14-dev              # libFuzzer targets
  dpkg-dev file fakeroot lintian        # the Debian package: CPack's library dependencies, its check
  desktop-file-utils appstream man-db   # the desktop entry, the metadata and the man page checked
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
