#!/usr/bin/env python3
"""Derives what the window must show for the real logs in this folder: the
rows' Source and Result areas, and the grid map's list of worked squares
when a log is opened in it.

Deliberately independent of the program's code: lines are split with a
regular expression, hits are found with regular expressions, logs are read
field by field with regular expressions, and nothing is shared with the C++
sources. Run it from this folder; it rewrites the expected/ files, which the
tests compare against.
"""
import datetime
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
    write(log + ".adif-row.source", lines)
    for length in (4, 6):
        write(f"{log}.adif-row.length{length}.result", [h for line in lines for h in free_hits(line, length)])


def fixed(log, start, length):
    lines = lines_of(open(log, "rb").read())
    source = []
    for i, line in enumerate(lines):
        source.append(line)
        if i % 10 == 0:
            source += [UNITS, TENS]
    write(log + ".fixed-row.source", source)
    write(f"{log}.fixed-row.column{start}-length{length}.result", [h for line in lines for h in fixed_hit(line, start, length)])


# The grid map with a log: each contact's locators, band and confirmation.
GRID = re.compile(rb"[A-R]{2}[0-9]{2}(?:[A-X]{2}(?:[0-9]{2}(?:[A-X]{2})?)?)?$")
# ADIF 3.1.4's Band Enumeration, as its table reads (Band, Lower Freq (MHz),
# Upper Freq (MHz)): a frequency is of a band from its lower edge to its
# upper, both included. 6m ends at 54 MHz and 5m begins above it, which the
# table writes as 54.000001.
ADIF_BAND_TABLE = """
2190m .1357 .1378
630m .472 .479
560m .501 .504
160m 1.8 2.0
80m 3.5 4.0
60m 5.06 5.45
40m 7.0 7.3
30m 10.1 10.15
20m 14.0 14.35
17m 18.068 18.168
15m 21.0 21.45
12m 24.890 24.99
10m 28.0 29.7
8m 40 45
6m 50 54
5m 54.000001 69.9
4m 70 71
2m 144 148
1.25m 222 225
70cm 420 450
33cm 902 928
23cm 1240 1300
13cm 2300 2450
9cm 3300 3500
6cm 5650 5925
3cm 10000 10500
1.25cm 24000 24250
6mm 47000 47200
4mm 75500 81000
2.5mm 119980 123000
2mm 134000 149000
1mm 241000 250000
submm 300000 7500000
"""
BANDS = [(name, float(lower), float(upper))
         for name, lower, upper in (row.split() for row in ADIF_BAND_TABLE.strip().splitlines())]
BAND_NAMES = [name for name, _, _ in BANDS]


def grid_of(value):
    value = value.strip(b" \t").upper()
    return value[:6].decode() if len(value) in (4, 6, 8, 10) and GRID.match(value) else None


def band_of(name, megahertz):
    if name.strip().lower().decode() in BAND_NAMES:
        return name.strip().lower().decode()
    try:
        mhz = float(megahertz.replace(b",", b"."))
    except ValueError:
        return None
    return next((n for n, low, high in BANDS if low <= mhz <= high), None)


TAG = re.compile(rb"<([^:<>\n]{1,64}):(\d{1,12})(?::[^>]{0,8})?>|<([^:<>\n]{1,64})>")


def adif_records(data):
    """The fields of each record, by name, read tag by tag."""
    at = 3 if data.startswith(b"\xef\xbb\xbf") else 0
    header = data[at:].lstrip()[:1] != b"<"
    fields, contacts = {}, []
    while True:
        at = data.find(b"<", at)
        if at < 0:
            break
        tag = TAG.match(data, at)
        if not tag:
            at += 1
            continue
        if tag.group(3) is not None:
            name = tag.group(3).upper()
            at = tag.end()
            if name == b"EOH":
                header, fields = False, {}
            elif name == b"EOR":
                if fields and not header:
                    contacts.append(fields)
                fields = {}
            continue
        value = data[tag.end():tag.end() + int(tag.group(2))]
        at = tag.end() + int(tag.group(2))
        if not header:
            fields[tag.group(1).upper()] = value
    return contacts


def start_of(date, time):
    """Seconds since 1970 of a date (YYYYMMDD or YYYY-MM-DD) and a time
    (HHMM or HHMMSS), or of the day's start where there is no time; None for
    no date, or one that cannot be."""
    try:
        day = datetime.datetime.strptime(date.decode().replace("-", ""), "%Y%m%d")
    except ValueError:
        return None, False
    stamp = int(day.replace(tzinfo=datetime.timezone.utc).timestamp())
    clock = time.strip().decode()
    if not re.fullmatch(r"\d{4}(\d{2})?", clock):
        return stamp, False
    hours, minutes, seconds = int(clock[:2]), int(clock[2:4]), int(clock[4:6] or 0)
    if hours > 23 or minutes > 59 or seconds > 59:
        return stamp, False
    return stamp + hours * 3600 + minutes * 60 + seconds, True


def one_of_each(contacts):
    """A contact logged again in one log (the same call, band or satellite
    and mode, started within two minutes of the first of them, neither
    naming another square nor made from another) is one contact: the copy
    with a locator speaks, then a confirmed one (LoTW, then a card), then a
    decoder's, then the longer locator, then the first."""
    kept, heads = [], {}
    for contact in sorted(contacts, key=lambda c: (c["start"] is None, c["start"] or 0,
                                                  not c["timed"], c["order"])):
        if contact["start"] is None:
            kept.append([contact])
            continue
        key = (contact["call"], contact["category"], contact["mode"])
        head = heads.get(key)
        if head is not None:
            first = head[0]
            near = (first["timed"] == contact["timed"] and
                    (abs(first["start"] - contact["start"]) <= 120 if first["timed"]
                     else first["start"] == contact["start"]))
            squares = {s[:4] for s in first["squares"]}, {s[:4] for s in contact["squares"]}
            other_square = all(squares) and squares[0] != squares[1]
            other_place = (first["own"] and contact["own"] and
                           first["own"][:4] != contact["own"][:4])
            if near and not other_square and not other_place:
                head.append(contact)
                continue
        heads[key] = [contact]
        kept.append(heads[key])
    joined = []
    for copies in kept:
        speaks = min(copies, key=lambda c: (not c["squares"], -c["voice"],
                                            -len(c["squares"][0] if c["squares"] else ""),
                                            c["order"]))
        joined.append((speaks["squares"], speaks["band"], any(c["confirmed"] for c in copies)))
    return joined


def adif_contacts(data):
    """(locators, band, confirmed) of each contact."""
    header = re.split(rb"<eoh>", data, maxsplit=1, flags=re.I)
    decoder = len(header) > 1 and re.search(
        rb"<PROGRAMID:\d+(?::[^>]*)?>\s*(WSJT-X|JTDX|MSHV|JS8CALL)", header[0], re.I)
    contacts = []
    for order, fields in enumerate(adif_records(data)):
        squares, band, confirmed = contact_of(fields)
        start, timed = start_of(fields.get(b"QSO_DATE", b"").strip(), fields.get(b"TIME_ON", b""))
        def yes(name):
            return fields.get(name, b"").strip().upper() in (b"Y", b"V")
        contacts.append({
            "squares": squares, "band": band, "confirmed": confirmed, "start": start,
            "timed": timed, "order": order, "call": fields.get(b"CALL", b"").strip().upper(),
            "category": band, "mode": fields.get(b"MODE", b"").strip().upper(),
            "own": grid_of(fields.get(b"MY_GRIDSQUARE", b"")),
            "voice": 4 * yes(b"LOTW_QSL_RCVD") + 2 * yes(b"QSL_RCVD") + (1 if decoder else 0)})
    return one_of_each(contacts)


def at_zero(position):
    """Whether an ADIF position (N000 00.000) is zero degrees and minutes."""
    match = re.fullmatch(rb"\s*[NSEW](\d{3}) (\d{2}(?:\.\d+)?)\s*", position.upper())
    return bool(match) and int(match.group(1)) == 0 and float(match.group(2)) == 0


def contact_of(fields):
    squares = []
    for value in fields.get(b"VUCC_GRIDS", b"").split(b","):
        square = grid_of(value)
        # A square named twice is one square.
        if square and len(square) == 4 and square not in squares:
            squares.append(square)
    grid = grid_of(fields.get(b"GRIDSQUARE", b""))
    # QRZ.com writes JJ00 (in the Gulf of Guinea) at 0 N 0 E for a place it
    # does not know: no locator.
    unknown = (grid and grid.startswith("JJ00") and at_zero(fields.get(b"LAT", b"x"))
               and at_zero(fields.get(b"LON", b"x")))
    # AA00, by the South Pole at 180 degrees, is where loggers put a station
    # they know no place for, unless it is in Antarctica (DXCC entity 13).
    if fields.get(b"DXCC", b"").strip() != b"13":
        squares = [s for s in squares if not s.startswith("AA00")]
        unknown = unknown or (grid and grid.startswith("AA00"))
    if not squares and grid and not unknown:
        squares = [grid]
    confirmed = any(fields.get(f, b"").upper() in (b"Y", b"V") for f in (b"QSL_RCVD", b"LOTW_QSL_RCVD"))
    # Through a satellite: its own category, on no band.
    if fields.get(b"PROP_MODE", b"").strip().upper() == b"SAT":
        return squares, "SAT", confirmed
    return squares, band_of(fields.get(b"BAND", b""), fields.get(b"FREQ", b"")), confirmed


# A call sign: letters and digits, at least one digit with a letter
# after it, perhaps with a portable part after a slash; a locator has no
# letter after its digits.
CALL = re.compile(rb"(?:[A-Z0-9]+/)?[A-Z0-9]*[0-9][A-Z0-9]*[A-Z](?:/[A-Z0-9]+)?$")


def cabrillo_contacts(data):
    """Cabrillo 3.0's QSO: lines of a VHF contest: frequency (kHz, or the
    band's name: 50, 144, 222, 432, 902, 1.2G...), mode, date, time, the
    call sent and what was sent with it, the call received and what came
    with it, and the transmitter's number where several were used. The
    locator received is the first thing that came with the call received:
    the second call of the line."""
    contacts = []
    for line in re.split(rb"\r\n|\n|\r", data):
        words = line.split()
        if not words or words[0].upper() != b"QSO:" or len(words) < 7:
            continue
        calls = [at for at in range(6, len(words)) if CALL.match(words[at].upper())]
        received = words[calls[0] + 1:calls[0] + 2] if calls else []
        squares = [g for g in map(grid_of, received) if g]
        mhz = float(words[1]) if words[1].isdigit() else 0
        band = band_of(b"", str(mhz / 1000 if mhz >= 1000 else mhz).encode())
        start, timed = start_of(words[3], words[4])
        contacts.append({
            "squares": squares, "band": band, "confirmed": False, "start": start,
            "timed": timed, "order": len(contacts),
            "call": words[calls[0]].upper() if calls else b"", "category": band,
            "mode": words[2].upper(), "own": grid_of(words[6]), "voice": 0})
    return one_of_each(contacts)


def worked_squares(contacts, confirmed_only):
    squares = {}
    for locators, band, confirmed in contacts:
        if confirmed_only and not confirmed:
            continue
        for locator in locators:
            row = squares.setdefault(locator[:4], [0, 0, set(), set()])
            row[0] += 1
            row[1] += confirmed
            if len(locator) == 6:
                row[2].add(locator)
            if band:
                row[3].add(band)
    lines = [b"square,contacts,confirmed,subsquares,bands"]
    for square in sorted(squares):
        contacts_, confirmed, subsquares, bands = squares[square]
        bands = " ".join(sorted(bands, key=(BAND_NAMES + ["SAT"]).index))
        lines.append(f"{square},{contacts_},{confirmed},{len(subsquares)},{bands}".encode())
    return b"".join(line + b"\r\n" for line in lines)


def log_in_map(log, read):
    contacts = read(open(log, "rb").read())
    for confirmed_only, kind in ((False, "worked"), (True, "confirmed")):
        with open(os.path.join("expected", f"{log}.map.{kind}.csv"), "wb") as out:
            out.write(worked_squares(contacts, confirmed_only))
    with open(os.path.join("expected", f"{log}.map.contacts"), "w") as out:
        out.write(f"{len(contacts)} contacts, {sum(1 for c in contacts if not c[0])} without a locator\n")


# The Fred Fish Memorial Award, by ARRL's rules: the 488 squares of the 48
# states on 6 m, contacts from 1 January 1983, confirmed by a card or LoTW,
# none through a repeater or the internet, none received on another band,
# none with an aeronautical mobile.
def ffma(log):
    asked = set(re.findall(r"^[A-R]{2}[0-9]{2}$", open("../../data/awards/ffma-grids.txt").read(),
                           re.M))
    worked, confirmed = set(), set()
    for fields in adif_records(open(log, "rb").read()):
        squares, band, confirmed_ = contact_of(fields)
        date = fields.get(b"QSO_DATE", b"").strip()
        relayed = fields.get(b"PROP_MODE", b"").strip().upper() in (b"RPT", b"INTERNET")
        received = band_of(fields.get(b"BAND_RX", b""), fields.get(b"FREQ_RX", b""))
        aeronautical = fields.get(b"CALL", b"").strip().upper().endswith(b"/AM")
        if (band != "6m" or (date.isdigit() and int(date) < 19830101) or relayed
                or (received and received != band) or aeronautical):
            continue
        for square in squares:
            if square[:4] in asked:
                worked.add(square[:4])
                if confirmed_:
                    confirmed.add(square[:4])
    with open(os.path.join("expected", f"{log}.ffma"), "w") as out:
        out.write(f"FFMA: {len(confirmed)} of {len(asked)} confirmed, {len(worked)} worked, "
                  f"{len(asked) - len(worked)} never worked\n")


if __name__ == "__main__":
    os.makedirs("expected", exist_ok=True)
    adif("ki2d-clublog.adi")
    adif("wo7r-mixw2.adi")
    for start, length in ((42, 4), (59, 4), (43, 4), (42, 6)):
        fixed("2018-jan-vhf-arrl.cabrillo.txt", start, length)
    fixed("2020-arrl-june-vhf.cabrillo.txt", 38, 4)
    for log in ("k0xm-logger32.adi", "r6yy-loghk.adi", "qrz.adi", "Log4OM.adi", "ki2d-clublog.adi",
                "wo7r-mixw2.adi", "rules.adi"):
        log_in_map(log, adif_contacts)
    for log in ("2018-jan-vhf-arrl.cabrillo.txt", "2020-arrl-june-vhf.cabrillo.txt"):
        log_in_map(log, cabrillo_contacts)
    ffma("k0xm-logger32.adi")
