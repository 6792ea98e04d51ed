#!/usr/bin/env bash
# Fuzzes every parser of outside input, or one: scripts/fuzz.sh [SECONDS] [TARGET] (SECONDS each, default
# 20; TARGET such as fuzz_bundle_reader). Seeds come from the sample game (packed into a scratch copy by the
# gfhost of the ASan build, which scripts/test.sh builds first) and the fixtures; inputs that once crashed a
# target stay under tests/fixtures/fuzz/<target>/ and are replayed first. New crashes land in build/fuzz/crashes.
# GF_FUZZ_CORPUS=DIR keeps the corpora there between runs, so a long campaign can go in several sittings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
only=${2:-}
build="$root/build/fuzz"
targets=(fuzz_bundle_reader fuzz_bundle_config fuzz_version_list fuzz_signed_statement fuzz_binary_patch fuzz_unzip fuzz_android_package
  fuzz_input_timeline fuzz_asset_manifest fuzz_asset_objecttemplate fuzz_asset_scene fuzz_asset_uipackage
  fuzz_asset_skinninganimation fuzz_yaml_reader)
if [ -n "$only" ]; then
  [[ " ${targets[*]} " == *" $only "* ]] || { echo "unknown target $only (one of: ${targets[*]})" >&2; exit 2; }
  targets=("$only")
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DGF_BUILD_FUZZ=ON -DGF_SANITIZE=address \
  -DGF_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
game="$scratch/game"
cp -r "$root/game" "$game"
# Bundles as the reader sees them: without the protected layout's name prefix.
sed -i 's/"bundleEncrypt": *true/"bundleEncrypt": false/' "$game/Resources/Setting/EngineInitSetting.json"
"$root/build/asan/src/app/gfhost" pack "$game" >"$scratch/pack.log" 2>&1 || { cat "$scratch/pack.log" >&2; exit 1; }
bundles="$game/Assets/StreamingAssets/Bundles"

corpora=${GF_FUZZ_CORPUS:-$scratch/corpus}
# seed TARGET FILE...: copies the files into the target's corpus.
seed() {
  local corpus="$corpora/$1"
  shift
  mkdir -p "$corpus"
  local i=0 file
  for file in "$@"; do
    cp "$file" "$corpus/$((i++))-$(basename "$file")"
  done
}
mapfile -t packed < <(find "$bundles" -type f ! -name 'version_list*')
mapfile -t lists < <(find "$bundles" -type f -name 'version_list*')
# The first format version is still read: a bundle of it seeds that path of the reader.
seed fuzz_bundle_reader "${packed[@]}" "$root/tests/fixtures/bundles/format_v1/sample.bundle"
seed fuzz_bundle_config "$root/game/Assets/BundleResources/ConfigBundle/bundle.txt"
seed fuzz_version_list "${lists[@]}"
# A list statement and a latest pointer in their documented shape (the signatures match no key).
printf 'kind=version-list\nlist-sha256=%064d\nplatform=Android\nversion=1.0.2\nsignature=%0128d\n' 0 0 \
  >"$scratch/list.statement"
printf 'kind=latest\nplatform=Android\npublished=1767441600\nversion=1.0.3\nsignature=%0128d\n' 0 >"$scratch/latest.pointer"
seed fuzz_signed_statement "$scratch/list.statement" "$scratch/latest.pointer"
# A patch index line, and a real patch behind the header its target reads (the older file's length and the
# listed size, two bytes each).
printf 'iLua/Main.lua=%032d=%032d=%032d=120\n' 1 2 3 >"$scratch/index.patches"
head -c 3000 "$root/README.md" >"$scratch/old.txt"
{ head -c 1500 "$root/README.md"; echo "a changed line"; tail -c +1501 "$scratch/old.txt"; } >"$scratch/new.txt"
zstd -q -f --patch-from="$scratch/old.txt" "$scratch/new.txt" -o "$scratch/new.zst"
python3 - "$scratch" <<'PY'
import os, sys
d = sys.argv[1]
old, new, patch = (open(os.path.join(d, n), "rb").read() for n in ("old.txt", "new.txt", "new.zst"))
with open(os.path.join(d, "readme.patch"), "wb") as f:
    f.write(b"p" + len(old).to_bytes(2, "big") + len(new).to_bytes(2, "big") + old + patch)
PY
seed fuzz_binary_patch "$scratch/index.patches" "$scratch/readme.patch"
seed fuzz_unzip "${lists[@]}"
# An application package holding the in-package copy, as the Android identity reads it.
(cd "$game/Assets/StreamingAssets" && python3 -c '
import os, sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as apk:
    apk.writestr("AndroidManifest.xml", "<manifest/>")
    for folder, _, files in os.walk("."):
        for name in files:
            apk.write(os.path.join(folder, name), "assets/" + os.path.normpath(os.path.join(folder, name)))
' "$scratch/sample.apk")
seed fuzz_android_package "$scratch/sample.apk"
seed fuzz_input_timeline "$root"/game/input/*.json
printf '{"bundles": {"ui_bag@1": ["ui_common@1", "atlas@1"], "ui_common@1": ["atlas@1"], "atlas@1": []}}' \
  >"$scratch/manifest.json"
seed fuzz_asset_manifest "$scratch/manifest.json"
seed fuzz_asset_objecttemplate "$root"/game/Assets/BundleResources/Prefabs/*.prefab.json
mapfile -t scenes < <(find "$root/game/Assets/BundleResources/Scenes" -name '*.scene.json')
seed fuzz_asset_scene "${scenes[@]}"
# Nested seeds: trees as deep as the readers take and one level past it, and UI items that nest themselves
# (their own child, two holding each other, a chain deeper than the runtime builds).
mkdir -p "$scratch/nested/yaml" "$scratch/nested/ui"
python3 - "$scratch/nested" <<'PY'
import json, sys
out = sys.argv[1]
def write(name, text):
    with open(f"{out}/{name}", "w") as f:
        f.write(text)
for depth in (255, 256):
    write(f"yaml/chain-{depth}.yaml", "".join(" " * i + f"k{i}: v\n" for i in range(depth + 1)))
def package(items, dependencies=()):
    return json.dumps({"id": "n", "name": "Nest", "dependencies": [{"name": d} for d in dependencies],
                       "items": items})
def component(name, *held):
    return {"id": name, "name": name, "kind": "component", "children": [{"name": "c", "item": h} for h in held]}
write("ui/own-child.json", package([component("W", "W")]))
write("ui/mutual.json", package([component("A", "B"), component("B", "A")]))
write("ui/own-dependency.json", package([component("A", "Nest/A")], ["Nest"]))
write("ui/chain-40.json", package([component(f"C{i}", f"C{i + 1}") for i in range(39)] + [component("C39")]))
# The document, its item list and the item take three of the 256 levels the reader allows.
for name, depth in (("at", 253), ("past", 254)):
    write(f"ui/brackets-{name}-limit.json", package([dict(component("W"), extra=json.loads("[" * depth + "]" * depth))]))
PY
seed fuzz_asset_uipackage "$root"/game/Assets/BundleResources/UI/*/package.json "$scratch"/nested/ui/*
mapfile -t bakes < <(find "$root/game/Assets" "$root/tests/fixtures/gpuskin" -name '*.gpuskin.json')
seed fuzz_asset_skinninganimation "${bakes[@]}"
seed fuzz_yaml_reader "$root"/tests/fixtures/yaml/* "$scratch"/nested/yaml/*

mkdir -p "$build/crashes"
for target in "${targets[@]}"; do
  regressions=()
  [ -d "$root/tests/fixtures/fuzz/$target" ] && regressions=("$root/tests/fixtures/fuzz/$target")
  echo "== $target ($seconds s)"
  log="$scratch/$target.log"
  status=0
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target-" "$corpora/$target" "${regressions[@]}" >"$log" 2>&1 ||
    status=$?
  grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "$target failed (exit $status); the input is in $build/crashes" >&2
    exit 1
  fi
done
