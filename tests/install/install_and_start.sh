#!/usr/bin/env bash
# Installs the build into a scratch prefix and starts the installed program
# from there: it must find its cues and pages under the prefix, draw a picture
# and quit cleanly; the desktop entry and the icons must be in place.
# Usage: install_and_start.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/rondor-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
for f in bin/rondor bin/rondor-cli share/applications/rondor.desktop \
         share/icons/hicolor/48x48/apps/rondor.png share/icons/hicolor/256x256/apps/rondor.png \
         share/rondor/pages/InstrPge1.htm share/rondor/OffSNDSon/VskBip.wav; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
grep -q '^Categories=Game;CardGame;$' "$prefix/share/applications/rondor.desktop" || fail "desktop categories"

# Run from somewhere else, so that nothing is found by the current folder.
cd /
folders=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/rondor" --data-folders) || fail "files missing: $folders"
echo "$folders"
grep -q "^sons : $prefix/share/rondor/OffSNDSon (" <<<"$folders" || fail "cues not found under the prefix"
grep -q "^pages : $prefix/share/rondor/pages (" <<<"$folders" || fail "pages not found under the prefix"

QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 60 \
  "$prefix/bin/rondor" --seed 1 --quit-after 1500 --screenshot "$prefix/shot.png" 2>"$prefix/err.txt" \
  || { cat "$prefix/err.txt"; fail "the installed program did not end cleanly"; }
[ -s "$prefix/shot.png" ] || fail "no picture"
! grep -qi "error\|erreur" "$prefix/err.txt" || { cat "$prefix/err.txt"; fail "it complained"; }
echo "installed and started from $prefix"
