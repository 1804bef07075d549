#!/usr/bin/env bash
# Set-up, build, and start or test, on a fresh Debian machine or an existing checkout.
#   tools/dev.sh start   install what is missing, build, start the program
#   tools/dev.sh test    install what is missing, build, run every test
#   tools/dev.sh asan    the same tests under AddressSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake ninja-build ccache g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qtkeychain-qt6-dev
  libsqlitecpp-dev libsqlite3-dev zlib1g-dev libjpeg-dev libcurl4-openssl-dev
  libxlsxwriter-dev libfreexl-dev libminizip-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
  libxml2-utils python3
  fonts-dejavu-core fonts-wqy-microhei
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  local preset=$1
  [ -f "build${2:-}/build.ninja" ] || cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
}

mode=${1:-start}
install_missing
case "$mode" in
  start)
    build default
    exec ./build/bin/palvento "${@:2}"
    ;;
  test)
    build default
    ctest --preset default -j "$(nproc)"
    ;;
  asan)
    build asan -asan
    ASAN_OPTIONS=detect_leaks=0 ctest --preset asan -j "$(nproc)"
    ;;
  *)
    echo "usage: tools/dev.sh start|test|asan" >&2
    exit 2
    ;;
esac
