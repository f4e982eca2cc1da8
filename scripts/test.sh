#!/usr/bin/env bash
# Sets up and builds Turnabout (see setup.sh), then runs the whole test suite: unit tests, scene
# tests and the level playthroughs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
