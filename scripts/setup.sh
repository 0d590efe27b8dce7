#!/usr/bin/env bash
# Shared by ./play and ./test: installs the Debian packages Rondor needs when
# they are missing, then configures and builds.
#   scripts/setup.sh play            what playing needs: the program alone, in build/
#   scripts/setup.sh test [OPTIONS]  what the tests need too: everything ./test runs
# RONDOR_BUILD_DIR names another build folder; OPTIONS go to CMake when it
# configures that folder.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-test}
shift || true
case $mode in
  play | test) ;;
  *) echo "usage: scripts/setup.sh play|test [CMAKE OPTIONS...]" >&2; exit 2 ;;
esac

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
  libsdl2-mixer-dev
  fonts-liberation2 fonts-comic-neue fonts-urw-base35 fonts-dejavu-core
)
if [ "$mode" = test ]; then
  PACKAGES+=(libgtest-dev libgmock-dev xvfb xauth)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=()
  if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  if ! "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${SUDO[@]}" apt-get update
    "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

BUILD_DIR=${RONDOR_BUILD_DIR:-build}
cache_says() { grep -q "^$1:BOOL=$2\$" "$BUILD_DIR/CMakeCache.txt" 2>/dev/null; }
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  # Playing builds no tests; a later ./test turns them on in the same folder.
  tests=ON
  [ "$mode" = play ] && tests=OFF
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRONDOR_WITH_TESTS=$tests "$@"
elif [ "$mode" = test ] && cache_says RONDOR_WITH_TESTS OFF; then
  cmake -S . -B "$BUILD_DIR" -DRONDOR_WITH_TESTS=ON "$@"
fi
if [ "$mode" = play ]; then
  # The program, its cues and pages, and its icons; no tools, tests or benchmarks.
  cmake --build "$BUILD_DIR" -j "$(nproc)" --target rondor icons
else
  cmake --build "$BUILD_DIR" -j "$(nproc)"
fi
