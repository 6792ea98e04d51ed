#!/usr/bin/env bash
# Sets up the machine, builds the host and plays the sample game headless: scripts/run-game.sh [run options]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build/release" "" gfhost
exec "$root/build/release/src/app/gfhost" run "$root/game" "$@"
