#!/usr/bin/env bash
# The long soak: autoplay over many seeds and every policy of the bot, outside ctest.
#
#   tools/soak.sh [MATCHES_PER_SEED [FIRST_SEED [SEEDS [CLI [POLICIES]]]]]
#
# For each policy of POLICIES (a list separated by blanks or commas; default
# "all": random first mates discard newcards keys impatient mixed), runs
# `rondor-cli --seed S --autoplay MATCHES_PER_SEED --policy P` for SEEDS seeds
# from FIRST_SEED (defaults: 1000 matches, seed 1, 3 seeds, build/rondor-cli),
# keeps every JSON line in soak-P-S.jsonl in the current folder, and prints a
# summary per policy: how the periods ended, the stuck matches, the matches
# whose books did not balance, the spread (min / mean / max) of the scores,
# shots, penalties, cards played, discards and virtual minutes of a match, and
# the bot's gestures; then, for each policy with trouble, the first matches
# that stuck or whose books failed (policy, seed, match: replay one with
# `rondor-cli --seed S --autoplay M --policy P --trace-match M`). RONDOR_SOAK_JOBS
# runs that many seeds at once (default 1). Exits 1 when any match stuck or
# any books failed, 2 or 3 when the driver itself failed.
set -u
matches=${1:-1000}
first=${2:-1}
seeds=${3:-3}
cli=${4:-build/rondor-cli}
policies=${5:-all}
jobs=${RONDOR_SOAK_JOBS:-1}
[[ $policies == all ]] && policies="random first mates discard newcards keys impatient mixed"
policies=${policies//,/ }
worst=0
files=()
declare -A pids=()
finish() { # PID FILE
    wait "$1"
    local rc=$?
    echo "$2: exit $rc, $(wc -l <"$2") matches"
    ((rc > worst)) && worst=$rc
}
for policy in $policies; do
    for ((s = first; s < first + seeds; s++)); do
        out="soak-$policy-$s.jsonl"
        "$cli" --seed "$s" --autoplay "$matches" --policy "$policy" >"$out" &
        pids[$!]=$out
        files+=("$out")
        while ((${#pids[@]} >= jobs)); do
            for pid in "${!pids[@]}"; do
                if ! kill -0 "$pid" 2>/dev/null; then
                    finish "$pid" "${pids[$pid]}"
                    unset "pids[$pid]"
                fi
            done
            ((${#pids[@]} >= jobs)) && sleep 1
        done
    done
done
for pid in "${!pids[@]}"; do
    finish "$pid" "${pids[$pid]}"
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
    print("  stuck:", sum(1 for r in rs if r["stuck"]), " books faults in", sum(1 for r in rs if r["booksFaults"]), "matches")
    for key in ("score", "shots", "penalties", "cardsPlayed", "discards"):
        for side in ("player", "computer"):
            print(f"  {key} {side}: {spread([r[key][side] for r in rs])}")
    print(f"  virtual minutes: {spread([r['virtualMinutes'] for r in rs])}")
    print("  player at home:", sum(1 for r in rs if r["home"] == "player"))
    kinds = sorted({k for r in rs for k in r.get("gestures", {})})
    print("  gestures a match:", ", ".join(f"{k} {sum(r['gestures'].get(k, 0) for r in rs) / len(rs):.1f}" for k in kinds))
policies = []
for r in rows:
    if r["policy"] not in policies:
        policies.append(r["policy"])
print("policy   matches  periodCard  deck  stuck  booksFaults")
for p in policies:
    rs = [r for r in rows if r["policy"] == p]
    print(f"{p:9s}{len(rs):7d}{sum(r['periodEnd'] == 'periodCard' for r in rs):12d}"
          f"{sum(r['periodEnd'] == 'deck' for r in rs):6d}{sum(r['stuck'] for r in rs):7d}"
          f"{sum(1 for r in rs if r['booksFaults']):13d}")
for p in policies:
    rs = [r for r in rows if r["policy"] == p]
    summary(rs, p)
    bad = [r for r in rs if r["stuck"] or r["booksFaults"]]
    if bad:
        where = {}
        for r in bad:
            if r["stuck"]:
                fields = dict(f.split("=", 1) for f in r["stuckAt"].split(": ", 1)[-1].split() if "=" in f)
                key = " ".join(f"{k}={fields.get(k, '?')}" for k in
                               ("turnSide", "discardPending", "penaltyState", "penaltyStep", "TimerPTY", "refillDue"))
            else:
                key = "books: " + r["firstBooksFaults"][0].split(": ", 1)[-1]
            where[key] = where.get(key, 0) + 1
        print("  trouble (most frequent first):")
        for k, v in sorted(where.items(), key=lambda kv: -kv[1])[:10]:
            print(f"    {v:6d}  {k}")
        print("  first matches in trouble (policy seed match):",
              ", ".join(f"{r['policy']} {r['seed']} {r['match']}" for r in bad[:10]))
PY
exit "$worst"
