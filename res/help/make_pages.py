#!/usr/bin/env python3
"""Turns the UTF-8 help pages into the UTF-16LE form with a byte-order mark that the
program's RT_HTML resources hold. Usage: make_pages.py <out folder> <page.html>..."""
import os
import sys


def main(argv):
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for src in argv[2:]:
        with open(src, encoding="utf-8") as f:
            text = f.read().replace("\r\n", "\n").replace("\n", "\r\n")
        name = os.path.splitext(os.path.basename(src))[0] + ".htm"
        with open(os.path.join(out, name), "wb") as f:
            f.write(b"\xff\xfe" + text.encode("utf-16-le"))


if __name__ == "__main__":
    main(sys.argv)
