#!/usr/bin/env python3
"""Builds the program's USB vendor list resource from the system's usb.ids.

Keeps the header, the vendor lines and their product lines (interfaces and the class
tables that follow the vendors are left out), writes them as UTF-16LE with a byte-order
mark and CR LF between lines, and zips the text as the only item "MyVendorList.txt".

Usage: make_vendor_list.py [--min-vendors N] <usb.ids> <output.zip>

The list must hold at least N vendors (1000 unless given): a file that is no USB id list
stops the build instead of giving the program an empty list.
"""
import argparse
import re
import sys
import zipfile

VENDOR = re.compile(r"^[0-9a-f]{4}  \S")
PRODUCT = re.compile(r"^\t[0-9a-f]{4}  \S")
END_OF_VENDORS = "# List of known device classes"


def vendor_lines(text):
    lines = []
    for line in text.splitlines():
        if line.startswith(END_OF_VENDORS):
            break
        if line == "" or line.startswith("#") or VENDOR.match(line) or PRODUCT.match(line):
            lines.append(line.rstrip("\r"))
    while lines and (lines[-1] == "" or lines[-1].startswith("#")):
        lines.pop()
    return lines


def main(source, target, min_vendors):
    with open(source, "rb") as f:
        text = f.read().decode("utf-8", errors="replace")
    lines = vendor_lines(text)
    if sum(1 for line in lines if VENDOR.match(line)) < min_vendors:
        sys.exit("make_vendor_list: %s does not look like a USB id list" % source)
    data = "\ufeff".encode("utf-16-le") + "\r\n".join(lines).encode("utf-16-le")
    item = zipfile.ZipInfo("MyVendorList.txt", date_time=(2020, 1, 1, 0, 0, 0))
    item.compress_type = zipfile.ZIP_DEFLATED
    item.external_attr = 0o644 << 16
    with zipfile.ZipFile(target, "w") as z:
        z.writestr(item, data, compresslevel=9)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--min-vendors", type=int, default=1000)
    parser.add_argument("source")
    parser.add_argument("target")
    args = parser.parse_args()
    main(args.source, args.target, args.min_vendors)
