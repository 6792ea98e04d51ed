#!/usr/bin/env bash
# Redraws the README's pictures from stepped snapshot runs: the game `gfhost new` makes and the sample game. Each picture is also the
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
# The new game after its timeline's three taps (tests/platform/render/new_game_snapshot_test.cpp).
"$gfhost" new "$shots/FirstGame" >/dev/null
"$gfhost" run "$shots/FirstGame" --step 0.02 --unlimited --data-dir "$shots/first-data" \
  --input "$shots/FirstGame/input/taps.json" --snapshot "$shots/first" --snapshot-at 40 >"$shots/first.log" 2>&1 ||
  { cat "$shots/first.log"; exit 1; }
cp "$shots/first/frame-000040.png" "$root/docs/images/first-game.png"
cp "$shots/first/frame-000040.png" "$root/tests/fixtures/render/first_game.png"
echo "make-readme-pictures: the first game and ${#pictures[@]} pictures of the sample in docs/images and tests/fixtures/render"
