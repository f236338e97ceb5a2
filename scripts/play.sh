#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in its run folder.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
bash "$ROOT/scripts/bootstrap.sh"
bash "$ROOT/scripts/build.sh"
cd "${MOSSWICK_BUILD:-$ROOT/build}/run"
exec ./mosswick
