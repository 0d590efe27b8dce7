#!/usr/bin/env python3
"""A traced autoplay match as a console script that replays it.

    rondor-cli --seed S --autoplay M --policy P --trace-match M 2>trace.txt >/dev/null
    tools/trace-to-script.py trace.txt S M P >match.scn
    rondor-cli --seed S < match.scn

The script plays the M - 1 matches before it with `autoplay` (the same seed and
policy play the same matches), then the traced match's gestures, each at its
virtual time (the trace's "> " lines are the console's commands for them), and
ends with a long wait and the turn's state, so that a match that stuck shows
where. Edit the ending to show what a finding is about.
"""
import sys


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    trace, seed, match, policy = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    out = [f"# rondor-cli --seed {seed} < this file: match {match} of autoplay policy {policy}, replayed"]
    if match > 1:
        out.append(f"autoplay {match - 1} {policy}")
    at = None
    for line in open(trace, encoding="utf-8"):
        parts = line.split(None, 1)
        if len(parts) < 2:
            continue
        try:
            ms = round(float(parts[0]) * 1000)
        except ValueError:
            continue  # not a line of the trace (the error stream holds other messages too)
        what = parts[1].rstrip("\n")
        if what.startswith("begin match "):
            at = ms
            continue
        if not what.startswith("> ") or at is None:
            continue
        if ms > at:
            out.append(f"wait {ms - at}")
            at = ms
        out.append(what[2:])
    out += ["wait 600000"] + [f"state {f}" for f in
                              ("turnSide", "periodOver", "cardsPlayedThisTurn", "discardPending", "penaltyState",
                               "penaltyStep", "clockUnits")]
    print("\n".join(out))


main()
