#!/usr/bin/env bash
# Sets up the machine, builds with ASan+UBSan and runs every test suite; the threaded suites run
# again under ThreadSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash "$root/scripts/build.sh" "$root/build/asan" address
ctest --test-dir "$root/build/asan" --output-on-failure --timeout 600 --parallel "$(nproc)"

# The sample game's scripts against the host's API (lint/ is made by `gfhost types .`).
luacheck --quiet --config "$root/lint/gfhost.luacheckrc" "$root/game/Assets"

# Suites whose code runs on more than one thread.
threaded=()
for suite in test_net test_hot_update; do
  [ -d "$root/tests/${suite#test_}" ] && threaded+=("$suite")
done
if [ ${#threaded[@]} -gt 0 ]; then
  export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
  bash "$root/scripts/build.sh" "$root/build/tsan" thread "${threaded[@]}"
  for suite in "${threaded[@]}"; do
    ctest --test-dir "$root/build/tsan" --output-on-failure --timeout 600 -R "^${suite}\$"
  done
fi

# Every parser of outside input against arbitrary bytes, briefly.
bash "$root/scripts/fuzz.sh" 10
