#!/usr/bin/env bash
# Sets up and builds Turnabout (see setup.sh), then starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/turnabout "$@"
