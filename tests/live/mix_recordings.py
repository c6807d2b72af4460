#!/usr/bin/env python3
"""Mixes WAV recordings of one length (ft8sim's, 12 kHz, 16 bits) into one,
as if their stations were heard in the same period.

    mix_recordings.py OUT IN...
"""
import array
import sys
import wave

out, ins = sys.argv[1], sys.argv[2:]
mixed = None
params = None
for name in ins:
    with wave.open(name, "rb") as recording:
        params = recording.getparams()
        samples = array.array("h", recording.readframes(recording.getnframes()))
    if mixed is None:
        mixed = [0] * len(samples)
    for i, sample in enumerate(samples):
        mixed[i] += sample
loudest = max(1, max(abs(sample) for sample in mixed))
scale = min(1.0, 32000 / loudest)
with wave.open(out, "wb") as recording:
    recording.setparams(params)
    recording.writeframes(array.array("h", (int(s * scale) for s in mixed)).tobytes())
