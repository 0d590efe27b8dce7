#!/usr/bin/env bash
# Runs one fuzz target for a while: fuzz/run.sh TARGET [SECONDS [JOBS]]
# (TARGET: console or team_name; 1200 seconds by default). Configures and
# builds build-fuzz with clang++ when needed. New inputs are kept in
# build-fuzz/fuzz/long/TARGET, crashes in build-fuzz/fuzz/artifacts/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh console|team_name [SECONDS]}
seconds=${2:-1200}
if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DRONDOR_WITH_QT=OFF -DRONDOR_WITH_BENCH=OFF -DRONDOR_WITH_TESTS=OFF -DRONDOR_FUZZ=ON
fi
cmake --build build-fuzz --target "rondor_fuzz_$target"
long=build-fuzz/fuzz/long/$target
artifacts=build-fuzz/fuzz/artifacts/$target
mkdir -p "$long" "$artifacts"
dict=()
if [ -f "fuzz/$target.dict" ]; then dict=("-dict=fuzz/$target.dict"); fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
exec "build-fuzz/rondor_fuzz_$target" "${dict[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$long" "fuzz/corpus/$target"
