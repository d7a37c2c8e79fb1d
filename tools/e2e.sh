#!/bin/sh
# Runs e2e files one at a time (each starts the real launcher on the fixed port), each timed, then
# lists every file's time and the total, failures marked.   tools/e2e.sh [FILE...]
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- tests/e2e/*.test.mjs
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
t0=$(date +%s%N)
failed=0
for f in "$@"; do
  t1=$(date +%s%N)
  if node --test --test-concurrency=1 "$f"; then how=ok; else how=FAILED; failed=1; fi
  ms=$((($(date +%s%N) - t1) / 1000000))
  printf '== %s: %d.%d s %s\n' "$f" $((ms / 1000)) $((ms % 1000 / 100)) "$how" | tee -a "$summary"
done
ms=$((($(date +%s%N) - t0) / 1000000))
echo "e2e times:"
sed 's/^== /  /' "$summary"
printf '== e2e: %d files in %d.%d s%s\n' $# $((ms / 1000)) $((ms % 1000 / 100)) \
  "$([ $failed = 0 ] || echo ", failed: $(grep -c 'FAILED$' "$summary")")"
exit $failed
