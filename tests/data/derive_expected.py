#!/usr/bin/env python3
"""Derives what the window must show for the real logs in this folder.

Deliberately independent of the program's code: lines are split with a
regular expression, hits are found with regular expressions, and nothing is
shared with the C++ sources. Run it from this folder; it rewrites the
expected/ files, which the window tests compare against.
"""
import os
import re

FIELD_SQUARE = rb"[A-R]{2}[0-9]{2}"
UNITS = "".join(str(k % 10) for k in range(101)).encode()
TENS = "".join(str(k // 10 % 10) if k % 10 == 0 and k else " " for k in range(101)).encode()


def lines_of(data):
    # A terminator is CR LF, LF or CR; a final one adds no empty line.
    parts = re.split(rb"\r\n|\n|\r", data)
    if parts and parts[-1] == b"":
        parts.pop()
    return [p.upper() for p in parts]  # bytes.upper() touches a-z only


def free_hits(line, length):
    hits = []
    for m in re.finditer(rb"(?=(" + FIELD_SQUARE + rb"[A-X]{2}|" + FIELD_SQUARE + rb"))", line):
        start, text = m.start(), m.group(1)
        left = len(line) - start
        cut = min(length, left)
        if cut == 6 and len(text) == 6:
            hits.append(text)
        elif cut == 4:
            hits.append(text[:4])
    return hits


def fixed_hit(line, start, length):
    if start < 0 or start + length > len(line):
        return []
    cut = line[start:start + length]
    if length == 4 and re.fullmatch(FIELD_SQUARE, cut):
        return [cut]
    if length == 6 and re.fullmatch(FIELD_SQUARE + rb"[A-X]{2}", cut):
        return [cut]
    return []


def write(name, parts):
    with open(os.path.join("expected", name), "wb") as out:
        out.write(b"".join(p + b"\n" for p in parts))


def adif(log):
    lines = lines_of(open(log, "rb").read())
    write(log + ".source", lines)
    for length in (4, 6):
        write(f"{log}.adif{length}", [h for line in lines for h in free_hits(line, length)])


def fixed(log, start, length):
    lines = lines_of(open(log, "rb").read())
    source = []
    for i, line in enumerate(lines):
        source.append(line)
        if i % 10 == 0:
            source += [UNITS, TENS]
    write(log + ".fixed-source", source)
    write(f"{log}.fixed{start}-{length}", [h for line in lines for h in fixed_hit(line, start, length)])


if __name__ == "__main__":
    os.makedirs("expected", exist_ok=True)
    adif("ki2d-clublog.adi")
    adif("wo7r-mixw2.adi")
    for start, length in ((42, 4), (59, 4), (43, 4), (42, 6)):
        fixed("2018-jan-vhf-arrl.cabrillo.txt", start, length)
    fixed("2020-arrl-june-vhf.cabrillo.txt", 38, 4)
