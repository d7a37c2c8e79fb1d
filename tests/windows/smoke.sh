#!/usr/bin/env bash
# Runs the Windows build under wine, headless: it must serve the page, and a second copy started
# meanwhile must hand the address to the shell's URL handler and exit at once.
set -euo pipefail
exe=$(realpath "$1")
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# wine's URL handler hands http addresses to the first browser it finds on PATH; record instead.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$1" >> "%s/opened.log"\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# The port is fixed: take turns with the e2e suites through their lock folder.
lock="${TMPDIR:-/tmp}/zaltov-e2e.lock"
until mkdir "$lock" 2>/dev/null; do
  holder=$(cat "$lock/pid" 2>/dev/null || true)
  if [ -n "$holder" ] && ! kill -0 "$holder" 2>/dev/null; then rm -rf "$lock"; fi
  sleep 0.2
done
echo $$ > "$lock/pid"

cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$work" "$lock"; }
trap cleanup EXIT

fail() { echo "windows smoke: FAIL: $*" >&2; exit 1; }
if curl -s -o /dev/null --max-time 1 http://127.0.0.1:47613/; then fail "port 47613 already taken"; fi

wineboot -i >/dev/null 2>&1 || true
wine "$exe" >/dev/null 2>&1 &
for _ in $(seq 1 120); do
  curl -s -o /dev/null --max-time 1 http://127.0.0.1:47613/ && break
  sleep 0.5
done
page=$(curl -s -D "$work/headers" --max-time 5 http://127.0.0.1:47613/) || fail "no answer on /"
grep -qi '^content-type: text/html; charset=utf-8' "$work/headers" || fail "/ is not text/html"
grep -q 'Zaltov' <<<"$page" || fail "/ is not the game's page"
curl -s -o /dev/null -w '%{http_code} %{content_type}\n' --max-time 5 \
  'http://127.0.0.1:47613/fonts/rubik-latin-13.woff2?v=1' | grep -q '^200 font/woff2$' \
  || fail "font not served as font/woff2"

start=$(date +%s)
timeout 60 wine "$exe" >/dev/null 2>&1 || fail "second copy did not exit by itself"
took=$(( $(date +%s) - start ))
for _ in $(seq 1 40); do
  [ "$(grep -c . "$work/opened.log" 2>/dev/null || echo 0)" -ge 2 ] && break
  sleep 0.25
done
opened=$(grep -c '^http://127.0.0.1:47613/$' "$work/opened.log" 2>/dev/null || echo 0)
[ "$opened" -ge 2 ] || fail "browser opened $opened times, wanted 2 (first start and second start)"
curl -s -o /dev/null --max-time 5 http://127.0.0.1:47613/ || fail "first copy stopped serving"
echo "windows smoke: 3 passed, 0 failed (second copy exited after ${took} s)"
