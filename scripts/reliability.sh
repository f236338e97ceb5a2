#!/usr/bin/env bash
# Everything that shows Mosswick keeps running and never loses a best time, in one command:
# the sanitizer build, the kept demos played alike by it (clang) and the ordinary build (gcc),
# the soak, the fuzzers and the kill trials (the full-disk and read-only etc/ checks are
# end-to-end tests of the ordinary suite: tests/e2e/test_save_faults.sh).
#   bash scripts/reliability.sh            the full forms: 1,000,000 soak frames, 1,000,000 runs
#                                          per fuzz target, 1,000 kill trials (hours on 2 cores)
#   bash scripts/reliability.sh --short    what CI runs: 50,000 soak frames, 10 s per fuzz target,
#                                          100 kill trials (minutes; shortened from twice that when
#                                          the test command took in the Windows and web games)
# The full forms run at the lowest priority. The short forms run at the caller's, because
# they have time limits: other work on a busy machine must not starve them past those limits
# (MW_NICE sets the niceness either way). Ends with the figures, one line per part.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SOAK=1000000 FUZZ=(--runs 1000000) KILLS=1000 NICE=19
if [ "${1:-}" = "--short" ]; then SOAK=50000 FUZZ=(--seconds 10) KILLS=100 NICE=0; fi
export MW_NICE="${MW_NICE:-$NICE}"
# clang too: the sanitizer build is made with it, so that two compilers play the same demos.
bash "$ROOT/scripts/bootstrap.sh" --fuzz
bash "$ROOT/scripts/build.sh" --sanitize --target mosswick --target mw_soakgen --target mw_savekill
bash "$ROOT/scripts/build.sh" --target mosswick
status=0
# Every part runs, so one failure does not hide another; the figures are gathered at the end.
nice -n "$MW_NICE" bash "$ROOT/scripts/crosscheck.sh" | tee /tmp/mosswick-cross.$$ || status=1
bash "$ROOT/scripts/killtrials.sh" --trials "$KILLS" --build "$ROOT/build-asan" | tee /tmp/mosswick-kills.$$ || status=1
bash "$ROOT/scripts/fuzz.sh" "${FUZZ[@]}" | tee /tmp/mosswick-fuzz.$$ || status=1
nice -n "$MW_NICE" bash "$ROOT/scripts/soak.sh" --frames "$SOAK" | tee /tmp/mosswick-soak.$$ || status=1
echo "==> [reliability] figures"
grep -h -E '^(crosscheck demos|killtrials|fuzz|soak) ' /tmp/mosswick-cross.$$ /tmp/mosswick-kills.$$ /tmp/mosswick-fuzz.$$ \
  /tmp/mosswick-soak.$$ || true
rm -f /tmp/mosswick-cross.$$ /tmp/mosswick-kills.$$ /tmp/mosswick-fuzz.$$ /tmp/mosswick-soak.$$
exit $status
