#!/usr/bin/env bash
# Fuzzes the bundle reader and the YAML reader briefly: scripts/fuzz.sh [SECONDS] (each). Seeds are the
# sample game's bundles, packed into a scratch copy by the gfhost of the ASan build (scripts/test.sh builds
# it first), and the YAML fixtures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DGF_BUILD_FUZZ=ON -DGF_SANITIZE=address \
  -DGF_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzz_bundle_reader fuzz_yaml_reader

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/game" "$scratch/game"
"$root/build/asan/src/app/gfhost" pack "$scratch/game" >/dev/null
mkdir -p "$scratch/corpus"
find "$scratch/game/Assets/StreamingAssets/Bundles" -type f ! -name 'version_list*' -exec cp {} "$scratch/corpus/" \;
"$build/tests/fuzz/fuzz_bundle_reader" -max_total_time="$seconds" -print_final_stats=1 "$scratch/corpus" \
  2>&1 | tail -n 12

# The YAML reader, seeded with the fixture files.
mkdir -p "$scratch/yaml_corpus"
cp "$root"/tests/fixtures/yaml/* "$scratch/yaml_corpus/"
"$build/tests/fuzz/fuzz_yaml_reader" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
  "$scratch/yaml_corpus" 2>&1 | tail -n 12
