#!/usr/bin/env bash
# The long monkey run: random input over many seeds, outside ctest.
#
#   tools/monkey.sh [EVENTS_PER_SEED [FIRST_SEED [SEEDS [CLI]]]]
#
# Runs `rondor-cli --seed S --monkey EVENTS_PER_SEED` for SEEDS seeds from
# FIRST_SEED (defaults: 10000 events, seed 1, 100 seeds, build/rondor-cli),
# keeps each seed's JSON line in monkey-S.jsonl in the current folder, and
# prints a summary: the events by kind, the windows visited, the seeds that
# crashed or ended the program, and the invariant failures grouped by what
# failed (event numbers and the texts stripped), with the first seed and event
# of each. Exits 1 when any invariant failed, 3 when any seed crashed (the
# driver's own exit codes otherwise).
set -u
events=${1:-10000}
first=${2:-1}
seeds=${3:-100}
cli=${4:-build/rondor-cli}
worst=0
files=()
start=$(date +%s)
for ((s = first; s < first + seeds; s++)); do
    out="monkey-$s.jsonl"
    "$cli" --seed "$s" --monkey "$events" >"$out" 2>"monkey-$s.err"
    rc=$?
    ((rc != 0)) && echo "seed $s: exit $rc"
    ((rc > worst)) && worst=$rc
    files+=("$out")
done
echo "wall time: $(( $(date +%s) - start )) s for $seeds seeds"
python3 - "${files[@]}" <<'PY'
import json, re, sys
rows = []
for f in sys.argv[1:]:
    for l in open(f, encoding="utf-8"):
        if l.strip():
            rows.append(json.loads(l))
print(f"seeds: {len(rows)}, events: {sum(r['events'] for r in rows)}, "
      f"virtual hours: {sum(r['virtualMinutes'] for r in rows) / 60:.1f}")
kinds = {}
for r in rows:
    for k, v in r["byKind"].items():
        kinds[k] = kinds.get(k, 0) + v
print("events by kind:", ", ".join(f"{k} {v}" for k, v in sorted(kinds.items())))
windows = {}
for r in rows:
    for w in r["windowsVisited"]:
        windows[w] = windows.get(w, 0) + 1
print("windows visited (seeds):", ", ".join(f"{k} {v}" for k, v in sorted(windows.items())))
crashed = [r for r in rows if "crash" in r]
ended = [r for r in rows if r["programEnded"]]
print(f"crashes: {len(crashed)}, program ended: {len(ended)}, "
      f"invariant failures: {sum(r['failures'] for r in rows)} in {sum(1 for r in rows if r['failures'])} seeds")
for r in crashed:
    print(f"  crash, seed {r['monkeySeed']}: {r['crash']}")
groups = {}
for r in rows:
    for f in r.get("firstFailures", []):
        m = re.match(r"event (\d+) \((.*?)\): (.*)", f)
        event, what, fault = (m.group(1), m.group(2), m.group(3)) if m else ("?", "?", f)
        key = re.sub(r"\d+", "N", fault.split(": running=")[0])
        g = groups.setdefault(key, [0, r["monkeySeed"], event, what])
        g[0] += 1
if groups:
    print("failures listed, by kind (count, first seed and event):")
    for k, (n, seed, event, what) in sorted(groups.items(), key=lambda kv: -kv[1][0]):
        print(f"  {n:6d}  {k}  [seed {seed}, event {event}: {what}]")
PY
exit "$worst"
