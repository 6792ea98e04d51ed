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
  libsodium-dev libzstd-dev libxxhash-dev libbullet-dev libbox2d-dev libtweeny-dev libyaml-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core fonts-wqy-microhei libimgui-dev
  lua5.4 lua-check xvfb xdotool love
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
