#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian 12 machine (run as root), and
# nothing that is already there.   tools/setup.sh [run|test|windows|bench]
set -euo pipefail
want=${1:-run}
cd "$(dirname "$0")/.."

need=()
have_cmd() { command -v "$1" >/dev/null 2>&1; }

have_cmd g++ || need+=(g++)
have_cmd cmake || need+=(cmake)
have_cmd ninja || need+=(ninja-build)
have_cmd node || need+=(nodejs)
have_cmd npm || need+=(npm)
# Either Boost package carries Beast; they conflict, so take the default one only when neither is in.
[ -f /usr/include/boost/beast.hpp ] || need+=(libboost-dev)
# The launcher's build graph always holds its tests, so even `make run` configures with GoogleTest.
[ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
if [ "$want" != run ]; then
  [ -x /usr/bin/chromium ] || need+=(chromium)
  # The e2e lanes each run in a network namespace of their own.
  have_cmd ip || need+=(iproute2)
  have_cmd curl || need+=(curl)
fi
if [ "$want" = test ] || [ "$want" = windows ]; then
  have_cmd x86_64-w64-mingw32-g++-posix || need+=(g++-mingw-w64-x86-64-posix)
fi
if [ "$want" = test ]; then
  # wine64 is the loader; the wine package puts `wine`, `wineboot` and `wineserver` on PATH.
  have_cmd wine || need+=(wine wine64)
  # The browser smoke's other engines, drawn on an Xvfb screen with Mesa's WebGL: Firefox ESR, and
  # WebKitGTK's MiniBrowser with its WebDriver.
  have_cmd firefox-esr || need+=(firefox-esr)
  have_cmd WebKitWebDriver || need+=(webkit2gtk-driver)
  have_cmd Xvfb || need+=(xvfb)
  have_cmd xauth || need+=(xauth)
  dpkg -s libgl1-mesa-dri >/dev/null 2>&1 || need+=(libgl1-mesa-dri)
fi
have_cmd ffmpeg || need+=(ffmpeg)
have_cmd sox || need+=(sox)
# The films' announcer speaks through the Debian speech synthesizer.
have_cmd espeak-ng || need+=(espeak-ng)
# The page's emoji font is cut from Debian's colour emoji font with fonttools (woff2 needs
# brotli); its pictures are read with Pillow to be traced into colour layers.
[ -f /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf ] || need+=(fonts-noto-color-emoji)
/usr/bin/python3 -c 'import fontTools' 2>/dev/null || need+=(python3-fonttools)
/usr/bin/python3 -c 'import brotli' 2>/dev/null || need+=(python3-brotli)
/usr/bin/python3 -c 'import PIL' 2>/dev/null || need+=(python3-pil)
if [ "$want" = bench ]; then
  have_cmd wrk || need+=(wrk)
  [ -x /usr/sbin/nginx ] || need+=(nginx-light)
fi

if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "setup: missing packages: ${need[*]} (run as root, or install them)" >&2
    exit 1
  fi
  echo "setup: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${need[@]}"
fi

# npm ci only when the lock file changed since the last install.
stamp=node_modules/.zt-lock
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
  npm ci --no-audit --no-fund
  cp package-lock.json "$stamp"
fi
