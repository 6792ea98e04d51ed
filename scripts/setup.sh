#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need. Idempotent.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3 curl openssl
  liblua5.4-dev lua-cjson-dev
  libcurl4-openssl-dev libasio-dev libssl-dev zlib1g-dev libzip-dev libdeflate-dev
  nlohmann-json3-dev libpcre2-dev libglm-dev libfmt-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  libsodium-dev libzstd-dev zstd libxxhash-dev libbullet-dev libbox2d-dev libtweeny-dev libyaml-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core fonts-wqy-microhei libimgui-dev
  lua5.4 lua-check xvfb xdotool love
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

# The S3-compatible store the publishing tests upload to, with the machine's own Node and npm (the tests
# skip without them).
s3rver_version=3.7.1
s3rver_dir="$(cd "$(dirname "$0")/.." && pwd)/build/s3rver"
if command -v npm >/dev/null && command -v node >/dev/null &&
   ! grep -qs "\"version\": \"$s3rver_version\"" "$s3rver_dir/node_modules/s3rver/package.json"; then
  mkdir -p "$s3rver_dir"
  npm install --prefix "$s3rver_dir" --save-exact --no-audit --no-fund --loglevel=error "s3rver@$s3rver_version" </dev/null ||
    echo "setup.sh: s3rver could not be installed; the S3 publishing tests will skip" >&2
fi
