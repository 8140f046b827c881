#!/usr/bin/env python3
"""Checks with ffprobe the copies the patcher tests left in BUILD/media_patched.

Each "*.expect" file there holds lines "patched<TAB>original<TAB>time scale" (paths relative
to BUILD). The patched clip's first stream must have the new time base, the frame count of
the original and its duration scaled by old / new time scale; the file must keep the
original's size and, where the original is sparse, stay sparse.
"""
import glob
import json
import os
import subprocess
import sys
from fractions import Fraction


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "0", "-count_packets", "-show_entries",
                          "stream=time_base,duration,nb_read_packets", "-of", "json", path],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)["streams"][0]


def check(build, patched, original, timescale):
    p, o = os.path.join(build, patched), os.path.join(build, original)
    errors = []
    new, old = probe(p), probe(o)
    if Fraction(new["time_base"]) != Fraction(1, timescale):
        errors.append("time base %s, not 1/%d" % (new["time_base"], timescale))
    if new.get("nb_read_packets") != old.get("nb_read_packets"):
        errors.append("%s frames, the original has %s" % (new["nb_read_packets"], old["nb_read_packets"]))
    want = float(old["duration"]) * float(Fraction(new["time_base"]) / Fraction(old["time_base"]))
    if abs(float(new["duration"]) - want) > 1e-3 * want:
        errors.append("duration %s, expected %.6f (original %s)" % (new["duration"], want, old["duration"]))
    if os.path.getsize(p) != os.path.getsize(o):
        errors.append("size %d, the original has %d" % (os.path.getsize(p), os.path.getsize(o)))
    if os.stat(o).st_blocks * 512 < os.path.getsize(o) // 2 and os.stat(p).st_blocks * 512 > os.path.getsize(o) // 2:
        errors.append("the sparse original was copied without its holes")
    print("%-45s T=%-6d %s s -> %s s, %s frames: %s" % (patched, timescale, old["duration"], new["duration"],
                                                         new.get("nb_read_packets"), "; ".join(errors) or "ok"))
    return not errors


def main(build):
    lines = []
    for name in sorted(glob.glob(os.path.join(build, "media_patched", "**", "*.expect"), recursive=True)):
        with open(name) as f:
            lines += [line.rstrip("\n").split("\t") for line in f if line.strip()]
    if not lines:
        print("no expectations in %s/media_patched: did the patcher tests run?" % build)
        return 1
    results = [check(build, p, o, int(t)) for p, o, t in lines]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
