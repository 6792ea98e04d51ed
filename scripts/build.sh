#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh BUILD_DIR [address|thread] [targets...]
# GF_JOBS caps the parallel compiles (default: every core this process may use).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$root/build/release}
sanitize=${2:-}
shift $(( $# > 2 ? 2 : $# ))
cmake -S "$root" -B "$build_dir" -G Ninja -DGF_SANITIZE="$sanitize" >/dev/null
jobs=${GF_JOBS:-$(nproc)}
if [ $# -gt 0 ]; then
  cmake --build "$build_dir" --parallel "$jobs" --target "$@"
else
  cmake --build "$build_dir" --parallel "$jobs"
fi
