#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under a virtual display, then
# the short forms of the reliability checks (sanitizer soak, fuzzers, kills during a save).
#   bash scripts/test.sh              everything
#   bash scripts/test.sh -R PATTERN   only the suite's tests that match (ctest's arguments), no
#                                     reliability checks
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
bash "$ROOT/scripts/bootstrap.sh" --tests
bash "$ROOT/scripts/build.sh"
cd "${MOSSWICK_BUILD:-$ROOT/build}"
echo "==> [test] running the suite under Xvfb"
status=0
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j 2 "$@" || status=1
# Both run whatever the other's verdict, so one failure does not hide another.
if [ $# -eq 0 ]; then
  echo "==> [test] the reliability checks' short forms"
  bash "$ROOT/scripts/reliability.sh" --short || status=1
fi
[ "$status" = 0 ] && echo "==> [test] all passed" || echo "!!! [test] something failed: see above" >&2
exit $status
