#!/usr/bin/env bash
# The long soak: autoplay over many seeds, outside ctest.
#
#   tools/soak.sh [MATCHES_PER_SEED [FIRST_SEED [SEEDS [CLI]]]]
#
# Runs `rondor-cli --seed S --autoplay MATCHES_PER_SEED` for SEEDS seeds from
# FIRST_SEED (defaults: 1000 matches, seed 1, 3 seeds, build/rondor-cli), keeps
# every JSON line in soak-S.jsonl in the current folder, and prints a summary:
# how the periods ended, the stuck matches, the matches whose books did not
# balance, and the spread (min / mean / max) of the scores, shots, penalties,
# cards played, discards and virtual minutes of a match, overall and by
# computer team. Exits 1 when any match stuck or any books failed, 2 or 3 when
# the driver itself failed.
set -u
matches=${1:-1000}
first=${2:-1}
seeds=${3:-3}
cli=${4:-build/rondor-cli}
worst=0
files=()
for ((s = first; s < first + seeds; s++)); do
    out="soak-$s.jsonl"
    "$cli" --seed "$s" --autoplay "$matches" >"$out"
    rc=$?
    echo "seed $s: exit $rc, $(wc -l <"$out") matches in $out"
    ((rc > worst)) && worst=$rc
    files+=("$out")
done
python3 - "${files[@]}" <<'PY'
import json, sys, statistics
rows = [json.loads(l) for f in sys.argv[1:] for l in open(f, encoding="utf-8") if l.strip()]
def spread(vals):
    return f"{min(vals)} / {statistics.mean(vals):.2f} / {max(vals)}" if vals else "-"
def summary(rs, title):
    print(f"{title}: {len(rs)} matches")
    ends = {}
    for r in rs:
        ends[r["periodEnd"]] = ends.get(r["periodEnd"], 0) + 1
    print("  period ends:", ", ".join(f"{k} {v}" for k, v in sorted(ends.items())))
    print("  books faults in", sum(1 for r in rs if r["booksFaults"]), "matches")
    for key in ("score", "shots", "penalties", "cardsPlayed", "discards"):
        for side in ("player", "computer"):
            print(f"  {key} {side}: {spread([r[key][side] for r in rs])}")
    print(f"  virtual minutes: {spread([r['virtualMinutes'] for r in rs])}")
    print("  player at home:", sum(1 for r in rs if r["home"] == "player"))
summary(rows, "all")
for team in sorted({r["computerTeam"] for r in rows}):
    summary([r for r in rows if r["computerTeam"] == team], team)
stuck = [r for r in rows if r["stuck"]]
if stuck:
    where = {}
    for r in stuck:
        key = r["stuckAt"].split(": ", 1)[-1].split(" clockUnits")[0]
        where[key] = where.get(key, 0) + 1
    print("stuck at (most frequent first):")
    for k, v in sorted(where.items(), key=lambda kv: -kv[1])[:10]:
        print(f"  {v:6d}  {k}")
PY
exit "$worst"
