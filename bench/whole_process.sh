#!/usr/bin/env bash
# Times two whole programs in turn, A B A B ..., and prints each one's median
# wall seconds, CPU seconds (user + system, to the microsecond, from the
# child's resource usage) and peak memory, and the ratios A/B of the medians.
#   bench/whole_process.sh RUNS 'COMMAND A' 'COMMAND B'
# Example (start to first frame, offscreen):
#   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy bench/whole_process.sh 15 \
#     'build/rondor --mute --quit-after 1' 'build/empty_window 1'
# Under one virtual display for both, full screen at 1920 × 1080:
#   xvfb-run -a -s "-screen 0 1920x1080x24" bench/whole_process.sh 21 \
#     'build/rondor --mute --fullscreen --quit-after 1' 'build/empty_window --fullscreen 1'
set -euo pipefail
runs=$1; a=$2; b=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# One run: "wall_s cpu_s peak_KiB".
measure() {
  python3 - "$@" <<'PY'
import os, sys, time
start = time.monotonic()
pid = os.fork()
if pid == 0:
    devnull = os.open(os.devnull, os.O_WRONLY)
    os.dup2(devnull, 1)
    os.dup2(devnull, 2)
    os.execvp(sys.argv[1], sys.argv[1:])
_, _, usage = os.wait4(pid, 0)
print(f"{time.monotonic() - start:.6f} {usage.ru_utime + usage.ru_stime:.6f} {usage.ru_maxrss}")
PY
}
for ((i = 0; i < runs; i++)); do
  for side in a b; do
    cmd=$a; [ "$side" = b ] && cmd=$b
    # shellcheck disable=SC2086
    measure $cmd >>"$tmp/$side"
  done
done
median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
for side in a b; do
  wall=$(awk '{print $1}' "$tmp/$side" | median)
  cpu=$(awk '{print $2}' "$tmp/$side" | median)
  mem=$(awk '{print $3}' "$tmp/$side" | median)
  echo "$side wall=${wall}s cpu=${cpu}s peak=${mem}KB"
  eval "${side}_wall=$wall ${side}_cpu=$cpu ${side}_mem=$mem"
done
awk -v aw="$a_wall" -v bw="$b_wall" -v ac="$a_cpu" -v bc="$b_cpu" -v am="$a_mem" -v bm="$b_mem" \
  'BEGIN {printf "ratio wall=%.2f cpu=%.2f peak=%.2f\n", aw / bw, (bc > 0 ? ac / bc : 0), am / bm}'
