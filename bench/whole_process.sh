#!/usr/bin/env bash
# Times two whole programs in turn, A B A B ..., with /usr/bin/time, and prints
# each one's median wall seconds (from the shell's clock, to the microsecond),
# CPU seconds and peak memory (from /usr/bin/time), and the ratios
# A/B of the medians.
#   bench/whole_process.sh RUNS 'COMMAND A' 'COMMAND B'
# Example (start to first frame, offscreen):
#   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy bench/whole_process.sh 15 \
#     'build/rondor --mute --quit-after 1' 'build/empty_window 1'
set -euo pipefail
runs=$1; a=$2; b=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for ((i = 0; i < runs; i++)); do
  for side in a b; do
    cmd=$a; [ "$side" = b ] && cmd=$b
    start=$(date +%s%N)
    # shellcheck disable=SC2086
    /usr/bin/time -f "%U %S %M" -o "$tmp/one" $cmd >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(tail -n 1 "$tmp/one")" >>"$tmp/$side"
  done
done
median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
for side in a b; do
  wall=$(awk '{print $1 / 1000000}' "$tmp/$side" | median)
  cpu=$(awk '{print $2 + $3}' "$tmp/$side" | median)
  mem=$(awk '{print $4}' "$tmp/$side" | median)
  echo "$side wall=${wall}s cpu=${cpu}s peak=${mem}KB"
  eval "${side}_wall=$wall ${side}_cpu=$cpu ${side}_mem=$mem"
done
awk -v aw="$a_wall" -v bw="$b_wall" -v ac="$a_cpu" -v bc="$b_cpu" -v am="$a_mem" -v bm="$b_mem" \
  'BEGIN {printf "ratio wall=%.2f cpu=%.2f peak=%.2f\n", aw / bw, (bc > 0 ? ac / bc : 0), am / bm}'
