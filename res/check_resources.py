#!/usr/bin/env python3
"""Checks the resource scripts for ids defined twice.

The resource compiler keeps one of two string-table entries with the same id without a word,
and one of two pictures or templates with the same id, so a text or picture could silently be
another subsystem's. Usage: check_resources.py RESFOLDER
"""
import glob
import os
import re
import sys


def main(folder):
    values = {}
    for header in glob.glob(os.path.join(folder, "*_ids.h")):
        for m in re.finditer(r"#define\s+(\w+)\s+(\w+)", open(header, encoding="utf-8").read()):
            values[m.group(1)] = m.group(2)

    def resolve(name):
        seen = set()
        while name in values and name not in seen:
            seen.add(name)
            name = values[name]
        return int(name, 0) if re.fullmatch(r"0x[0-9a-fA-F]+|\d+", name) else None

    strings, others, problems = {}, {}, []
    for rc in sorted(glob.glob(os.path.join(folder, "*.rc"))):
        text = open(rc, encoding="utf-8").read()
        for block in re.finditer(r"^STRINGTABLE\s*\n\s*BEGIN\n(.*?)\n\s*END", text, re.S | re.M):
            for line in block.group(1).split("\n"):
                m = re.match(r"\s*(\w+)\s*,?\s*\"", line)
                if m:
                    strings.setdefault(resolve(m.group(1)), []).append(f"{os.path.basename(rc)}:{m.group(1)}")
        for m in re.finditer(r"^(\w+)\s+(DIALOGEX|DIALOG|BITMAP|ICON|23|RCDATA)\b", text, re.M):
            kind = "DIALOG" if m.group(2).startswith("DIALOG") else m.group(2)
            others.setdefault((kind, resolve(m.group(1))), []).append(f"{os.path.basename(rc)}:{m.group(1)}")
    for key, where in list(strings.items()) + list(others.items()):
        if key is None or (isinstance(key, tuple) and key[1] is None):
            continue
        if len(where) > 1:
            problems.append(f"id {key} defined {len(where)} times: {', '.join(where)}")
    for p in problems:
        print(p)
    print(f"{len(strings)} strings and {len(others)} other resources checked, {len(problems)} defined twice")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
