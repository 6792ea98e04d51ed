#!/usr/bin/env bash
# Redraws the README's pictures of the sample game from a stepped snapshot run. Each picture is also the
# reference image its snapshot test compares with (tests/fixtures/render), so both are written together.
# scripts/make-readme-pictures.sh [GFHOST]   (default: the release build's gfhost)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
gfhost=${1:-$root/build/release/src/app/gfhost}
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# frame:name — the frames tests/platform/render/sample_snapshot_test.cpp checks.
pictures=(20:name 36:bag 54:arrow 60:battle 100:login)
frames=$(printf '%s\n' "${pictures[@]}" | cut -d: -f1 | paste -sd,)
"$gfhost" run "$root/game" --step 0.02 --frames 100 --data-dir "$shots/data" \
  --snapshot "$shots" --snapshot-at "$frames" >"$shots/run.log" 2>&1 || { cat "$shots/run.log"; exit 1; }
for picture in "${pictures[@]}"; do
  frame=${picture%%:*} name=${picture#*:}
  file=$(printf '%s/frame-%06d.png' "$shots" "$frame")
  cp "$file" "$root/docs/images/sample-$name.png"
  cp "$file" "$root/tests/fixtures/render/sample_$name.png"
done
echo "make-readme-pictures: ${#pictures[@]} pictures in docs/images and tests/fixtures/render"
