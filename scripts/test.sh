#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under a virtual display.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
bash "$ROOT/scripts/bootstrap.sh" --tests
bash "$ROOT/scripts/build.sh"
cd "${MOSSWICK_BUILD:-$ROOT/build}"
echo "==> [test] running the suite under Xvfb"
exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j 2 "$@"
