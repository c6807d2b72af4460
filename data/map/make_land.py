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


def close_round_the_pole(points):
    """A ring that goes once round the globe (Antarctica's coast, which
    TopoJSON closes on the sphere) is cut where it crosses 180 degrees and
    closed along the pole, so that drawn flat it holds the land down to the
    pole rather than leaving everything south of its coast as sea."""
    turn = 0.0
    crossing = None
    for i in range(1, len(points)):
        step = points[i][0] - points[i - 1][0]
        if step > 180:
            step -= 360
            crossing = i
        elif step < -180:
            step += 360
            crossing = i
        turn += step
    if abs(turn) < 180 or crossing is None:
        return points
    pole = -90.0 if sum(y for _, y in points) < 0 else 90.0
    side = 180.0 if points[crossing - 1][0] > 0 else -180.0
    y = points[crossing][1]
    closing = [(side, y), (side, pole), (-side, pole), (-side, y)]
    return points[:crossing] + closing + points[crossing:]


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
                ring = ring_points(ring, arcs)
                # A ring along a pole itself holds no land of its own.
                if max(y for _, y in ring) - min(y for _, y in ring) < 0.01:
                    continue
                ring = close_round_the_pole(ring)
                points = [(quantize(x, 18000), quantize(y, 9000)) for x, y in ring]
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
