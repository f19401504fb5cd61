#!/usr/bin/python3
"""Prints the peak of a raw audio file written by SDL's disk driver, and exits
1 when it is silent (peak at or below the threshold) or missing.

    audio_level.py <file> [threshold]

The file is read as signed 16-bit little-endian samples. A float stream read
that way still shows sound as large values, and silence (all zero bytes)
stays zero, so the test holds whatever format the game opened.
"""

import array
import sys


def main():
    path = sys.argv[1]
    threshold = int(sys.argv[2]) if len(sys.argv) > 2 else 64
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        print(f"audio: {e}")
        return 1
    samples = array.array("h")
    samples.frombytes(raw[: len(raw) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    peak = max((abs(s) for s in samples), default=0)
    print(f"audio: {len(raw)} bytes, peak {peak}")
    return 0 if peak > threshold else 1


if __name__ == "__main__":
    sys.exit(main())
