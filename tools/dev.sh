#!/usr/bin/env bash
# Set-up, build, and start or test, on a fresh Debian machine or an existing checkout.
#   tools/dev.sh start [file.jx]  install what is missing, build the program only, start it
#                                 (JX_EDITION=0 tools/dev.sh start: the general edition, built
#                                 in build-edition0 so each edition keeps its own build folder)
#   tools/dev.sh test             install what is missing, build everything, run every test
#   tools/dev.sh asan             the same tests under AddressSanitizer
#   tools/dev.sh buildcost        cold build and test run of HEAD on two cores, timed
set -euo pipefail
caller_dir=$PWD
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake ninja-build ccache g++ pkg-config mold
  qt6-base-dev qt6-base-dev-tools qtkeychain-qt6-dev
  libsqlitecpp-dev libsqlite3-dev zlib1g-dev libjpeg-dev libcurl4-openssl-dev
  libxlsxwriter-dev libfreexl-dev libminizip-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
  libxml2-utils python3 python3-xlwt python3-openpyxl python3-asyncssh python3-pyftpdlib python3-openssl
  fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei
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
  local preset=$1 suffix=${2:-} target=${3:-}
  [ -f "build${suffix}/build.ninja" ] || cmake --preset "$preset"
  if [ -n "$target" ]; then
    cmake --build --preset "$preset" -j "$(nproc)" --target "$target"
  else
    cmake --build --preset "$preset" -j "$(nproc)"
  fi
}

# File names given on the command line are the caller's, relative to where the caller stood;
# other arguments (a tournament code, a user name) pass as they are.
program_args=()
for arg in "${@:2}"; do
  if [[ "$arg" != -* && "$arg" != /* ]] && [[ -e "$caller_dir/$arg" || "$arg" == *.jx ]]; then
    program_args+=("$caller_dir/$arg")
  else
    program_args+=("$arg")
  fi
done

mode=${1:-start}
install_missing
case "$mode" in
  start)
    # Only the program and what it reads at start-up; the tests are built by "test".
    edition=${JX_EDITION:-2}
    if [ "$edition" = 2 ]; then
      build default "" palvento
      exec ./build/bin/palvento ${program_args[@]+"${program_args[@]}"}
    fi
    [[ "$edition" =~ ^[0-9]+$ ]] || { echo "JX_EDITION must be a number" >&2; exit 2; }
    dir="build-edition$edition"
    [ -f "$dir/build.ninja" ] || cmake --preset default -B "$dir" -DJX_EDITION="$edition"
    cmake --build "$dir" -j "$(nproc)" --target palvento
    exec "./$dir/bin/palvento" ${program_args[@]+"${program_args[@]}"}
    ;;
  test)
    build default
    ctest --preset default -j "$(nproc)"
    ;;
  asan)
    build asan -asan
    ASAN_OPTIONS=detect_leaks=0 ctest --preset asan -j "$(nproc)"
    ;;
  buildcost)
    # What CI pays on a 2-core machine with an empty compiler cache: a fresh clone of HEAD,
    # configured and built with -j2 pinned to two cores, then every test the same way.
    # Prints wall time and CPU time (user + system) of the build and of the tests.
    # JX_BUILDCOST_CPUS picks the two cores (0,1 unless set).
    head=$(git rev-parse HEAD)
    work=$(mktemp -d "${TMPDIR:-/tmp}/jx-buildcost.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    git clone -q --no-hardlinks . "$work/src"
    git -C "$work/src" checkout -q "$head"
    export CCACHE_DISABLE=1
    pin=(taskset -c "${JX_BUILDCOST_CPUS:-0,1}")
    TIMEFORMAT='%R %U %S'
    { time "${pin[@]}" bash -c "cd '$work/src' && cmake --preset default >/dev/null && \
        cmake --build --preset default -j 2 >'$work/build.log' 2>&1" ; } 2>"$work/build.time" \
      || { tail -40 "$work/build.log"; exit 1; }
    { time "${pin[@]}" bash -c "cd '$work/src' && ctest --preset default -j 2 >'$work/test.log' 2>&1" ; } \
      2>"$work/test.time" || { tail -40 "$work/test.log"; exit 1; }
    report() {
      local what=$1 real user sys
      read -r real user sys <"$2"
      awk -v w="$what" -v r="$real" -v u="$user" -v s="$sys" 'BEGIN {
        printf "%-6s wall %7.0f s (%5.1f min)   cpu %7.0f s (user %.0f + system %.0f)\n",
               w, r, r / 60, u + s, u, s }'
    }
    echo "buildcost of $(git rev-parse --short "$head"), 2 cores, no compiler cache:"
    report build "$work/build.time"
    report tests "$work/test.time"
    grep -E 'tests passed|tests failed' "$work/test.log" || true
    ;;
  *)
    echo "usage: tools/dev.sh start|test|asan|buildcost" >&2
    exit 2
    ;;
esac
