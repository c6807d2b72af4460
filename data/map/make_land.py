#!/usr/bin/env python3
"""Converts Natural Earth's 1:50m land polygons, as the npm package
world-atlas 2.0.2 carries them (land-50m.json, TopoJSON), into the small
binary file the grid map draws its coastlines from:

    npm pack world-atlas@2.0.2 && tar xzf world-atlas-2.0.2.tgz
    data/map/make_land.py package/land-50m.json data/map/land-50m.bin

The file, all numbers little-endian:
    "QLND"                      magic
    uint32 ring count
    per ring: uint32 point count, then per point int16 longitude and int16
              latitude in hundredths of a degree (west and south negative)
Each ring is closed: its last point equals its first.
"""
import json
import struct
import sys


def decode_arcs(topology):
    scale_x, scale_y = topology["transform"]["scale"]
    shift_x, shift_y = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale_x + shift_x, y * scale_y + shift_y))
        arcs.append(points)
    return arcs


def ring_points(arc_indexes, arcs):
    ring = []
    for index in arc_indexes:
        points = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
        # Consecutive arcs share their end points.
        ring.extend(points if not ring else points[1:])
    return ring


def quantize(value, limit):
    return max(-limit, min(limit, round(value * 100)))


def main(source, target):
    topology = json.load(open(source))
    arcs = decode_arcs(topology)
    rings = []
    for geometry in topology["objects"]["land"]["geometries"]:
        polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for polygon in polygons:
            for ring in polygon:
                points = [(quantize(x, 18000), quantize(y, 9000)) for x, y in ring_points(ring, arcs)]
                # Points that quantize to the one before add nothing.
                kept = [p for i, p in enumerate(points) if i == 0 or p != points[i - 1]]
                if len(kept) >= 4:
                    rings.append(kept)
    with open(target, "wb") as out:
        out.write(b"QLND")
        out.write(struct.pack("<I", len(rings)))
        for ring in rings:
            out.write(struct.pack("<I", len(ring)))
            for x, y in ring:
                out.write(struct.pack("<hh", x, y))
    print(f"{target}: {len(rings)} rings, {sum(map(len, rings))} points")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
