"""A small software synthesiser for the game's effects and music loops.

Everything is rendered in plain Python (Debian's python3 has no numpy here) as
lists of floats at RATE samples a second, mono, then written as 16-bit WAV and
encoded with oggenc (fixed serial, so the same input gives the same bytes).
Random choices come from random.Random instances with fixed seeds.

Music loops are rendered into a buffer of exactly the loop's length: a note
that rings past the end wraps round to the start, and the reverb runs round the
loop twice so its tail at the end feeds the start. The loop therefore joins
without a click.
"""

import math
import os
import random
import struct
import subprocess
import tempfile
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# ---------------------------------------------------------------- voices ----

def _env(n, attack, release_from, decay):
    """Attack ramp, exponential decay (seconds to -60 dB), short release at the end."""
    a = max(1, int(attack * RATE))
    k = math.log(1000.0) / max(decay * RATE, 1.0)
    rel = max(1, int(0.012 * RATE))
    out = [0.0] * n
    for i in range(n):
        v = math.exp(-k * i)
        if i < a:
            v *= i / a
        if i >= n - rel:
            v *= (n - i) / rel
        out[i] = v
    return out


def pluck(freq, dur, bright=0.5, seed=1):
    """Karplus-Strong string: warm, soft attack. The string's loop is a whole
    number of samples, so the note is rendered at that loop's own pitch and
    resampled down to the asked one (high notes would otherwise be audibly off)."""
    n = int(dur * RATE)
    # Averaging each sample with the one after it shortens the loop by half a sample.
    period = max(2, int(RATE / freq + 0.5))
    ratio = freq / (RATE / (period - 0.5))  # <= 1: read the rendered string slower
    m = int(n * ratio) + 2
    rnd = random.Random(seed)
    buf = [rnd.uniform(-1.0, 1.0) for _ in range(period)]
    # Pre-filter the excitation so the attack is soft rather than scratchy.
    for _ in range(2):
        buf = [0.5 * (buf[i] + buf[i - 1]) for i in range(period)]
    damp = 0.996 - 0.004 * (1.0 - bright)
    raw = [0.0] * m
    idx = 0
    for i in range(m):
        cur = buf[idx]
        nxt = buf[(idx + 1) % period]
        buf[idx] = damp * (0.5 * (cur + nxt))
        raw[i] = cur
        idx = (idx + 1) % period
    out = [0.0] * n
    for i in range(n):
        pos = i * ratio
        k = int(pos)
        f = pos - k
        out[i] = raw[k] + (raw[k + 1] - raw[k]) * f
    rel = max(1, int(0.02 * RATE))
    for i in range(max(0, n - rel), n):
        out[i] *= (n - i) / rel
    return out


def partials(freq, dur, tones, attack=0.004):
    """Sum of sine partials: tones is a list of (ratio, gain, decay seconds)."""
    n = int(dur * RATE)
    out = [0.0] * n
    for ratio, gain, decay in tones:
        f = freq * ratio
        if f >= RATE * 0.45:
            continue
        env = _env(n, attack, n, decay)
        w = TWO_PI * f / RATE
        for i in range(n):
            out[i] += gain * env[i] * math.sin(w * i)
    return out


def bell(freq, dur, decay=1.2):
    return partials(freq, dur, [(1.0, 1.0, decay), (2.0, 0.35, decay * 0.6),
                                (2.76, 0.25, decay * 0.4), (5.4, 0.08, decay * 0.2)], attack=0.002)


def mallet(freq, dur, decay=0.6):
    return partials(freq, dur, [(1.0, 1.0, decay), (4.0, 0.15, decay * 0.3),
                                (3.0, 0.05, decay * 0.5)], attack=0.003)


def epiano(freq, dur, decay=1.4):
    return partials(freq, dur, [(1.0, 1.0, decay), (2.0, 0.3, decay * 0.5),
                                (3.0, 0.08, decay * 0.3), (7.0, 0.03, 0.08)], attack=0.003)


def pad(freq, dur, attack=0.5, release=0.6, detune=0.004):
    """Soft sustained chord voice: two slightly detuned rounded tones."""
    n = int(dur * RATE)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = [0.0] * n
    for d in (-detune, detune):
        w = TWO_PI * freq * (1.0 + d) / RATE
        for i in range(n):
            ph = w * i
            out[i] += 0.5 * (math.sin(ph) + 0.18 * math.sin(2 * ph) + 0.06 * math.sin(3 * ph))
    for i in range(n):
        g = 1.0
        if i < a:
            g = 0.5 - 0.5 * math.cos(math.pi * i / a)
        if i > n - r:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - i) / r)
        out[i] *= g
    return out


def bass(freq, dur, decay=1.0):
    return partials(freq, dur, [(1.0, 1.0, decay), (2.0, 0.25, decay * 0.5)], attack=0.01)


def noise(dur, seed, cutoff_start, cutoff_end=None, attack=0.003, decay=0.2):
    """Noise through a one-pole low-pass whose cut-off glides from start to end."""
    n = int(dur * RATE)
    rnd = random.Random(seed)
    if cutoff_end is None:
        cutoff_end = cutoff_start
    env = _env(n, attack, n, decay)
    out = [0.0] * n
    y = 0.0
    y2 = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        fc = cutoff_start * (cutoff_end / cutoff_start) ** t
        alpha = 1.0 - math.exp(-TWO_PI * fc / RATE)
        y += alpha * (rnd.uniform(-1.0, 1.0) - y)
        y2 += alpha * (y - y2)
        out[i] = y2 * env[i]
    return out


def glide(f0, f1, dur, decay=0.3, attack=0.004, harm=0.0):
    """A tone whose pitch glides exponentially from f0 to f1."""
    n = int(dur * RATE)
    env = _env(n, attack, n, decay)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** t
        ph += TWO_PI * f / RATE
        out[i] = env[i] * (math.sin(ph) + harm * math.sin(2 * ph))
    return out


# --------------------------------------------------------------- mixing ----

def silence(dur):
    return [0.0] * int(dur * RATE)


def add(dst, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into dst starting at `at` seconds; grows dst unless wrapping."""
    start = int(at * RATE)
    n = len(dst)
    if wrap:
        for i, v in enumerate(src):
            dst[(start + i) % n] += gain * v
        return dst
    need = start + len(src)
    if need > n:
        dst.extend([0.0] * (need - n))
    for i, v in enumerate(src):
        dst[start + i] += gain * v
    return dst


def lowpass(x, cutoff):
    alpha = 1.0 - math.exp(-TWO_PI * cutoff / RATE)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y += alpha * (v - y)
        out[i] = y
    return out


def fade_out(x, dur):
    n = len(x)
    m = min(n, max(1, int(dur * RATE)))
    for i in range(n - m, n):
        x[i] *= (n - i) / m
    return x


def reverb(x, mix=0.25, loop=False):
    """A light room: parallel feedback combs into an all-pass. With loop the
    signal is taken as periodic and the steady state of a second lap is kept."""
    n = len(x)
    combs = [(int(0.0297 * RATE), 0.78), (int(0.0371 * RATE), 0.76),
             (int(0.0411 * RATE), 0.74), (int(0.0437 * RATE), 0.72)]
    laps = 2 if loop else 1
    total = n * laps if loop else n + int(0.8 * RATE)
    wet = [0.0] * total
    for delay, fb in combs:
        line = [0.0] * delay
        pos = 0
        damp = 0.0
        for i in range(total):
            src = x[i % n] if (loop or i < n) else 0.0
            out = line[pos]
            damp = 0.6 * out + 0.4 * damp
            line[pos] = src + fb * damp
            pos += 1
            if pos == delay:
                pos = 0
            wet[i] += out * 0.25
    # One all-pass to thicken the echoes.
    d = int(0.005 * RATE)
    line = [0.0] * d
    pos = 0
    g = 0.5
    for i in range(total):
        buf = line[pos]
        v = wet[i]
        y = -g * v + buf
        line[pos] = v + g * y
        pos += 1
        if pos == d:
            pos = 0
        wet[i] = y
    if loop:
        return [x[i] + mix * wet[n + i] for i in range(n)]
    out = list(x) + [0.0] * (total - n)
    return [out[i] + mix * wet[i] for i in range(total)]


def normalise_peak(x, peak):
    m = max((abs(v) for v in x), default=0.0)
    if m <= 0:
        return x
    g = peak / m
    return [v * g for v in x]


def normalise_loudness(x, rms_target, peak_limit=0.89):
    """Scales to an RMS level, then rounds off the few peaks above the limit."""
    if not x:
        return x
    mean = sum(x) / len(x)
    x = [v - mean for v in x]
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    if rms <= 0:
        return x
    g = rms_target / rms
    out = []
    knee = peak_limit * 0.8
    span = peak_limit - knee
    for v in x:
        v *= g
        a = abs(v)
        if a > knee:
            a = knee + span * math.tanh((a - knee) / span)
            v = a if v > 0 else -a
        out.append(v)
    return out


def trim_tail(x, threshold=0.0005):
    end = len(x)
    while end > 1 and abs(x[end - 1]) < threshold:
        end -= 1
    return fade_out(x[:max(end, 1)], 0.01)


# -------------------------------------------------------------- writing ----

def write_ogg(samples, path, quality=4):
    """16-bit mono WAV through oggenc, deterministic (fixed serial)."""
    folder = os.path.dirname(path) or "."
    os.makedirs(folder, exist_ok=True)
    fd, wav_path = tempfile.mkstemp(suffix=".wav", dir=folder)
    os.close(fd)
    try:
        frames = bytearray()
        for v in samples:
            s = int(round(max(-1.0, min(1.0, v)) * 32767.0))
            frames += struct.pack("<h", s)
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(bytes(frames))
        subprocess.run(["oggenc", "-Q", "-s", "1", "-q", str(quality), "-o", path, wav_path],
                       check=True)
    finally:
        os.unlink(wav_path)


# ---------------------------------------------------------------- music ----

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "penta": [0, 2, 4, 7, 9],
    "minpenta": [0, 3, 5, 7, 10],
}

VOICES = {
    "pluck": lambda f, d, seed: pluck(f, d, bright=0.6, seed=seed),
    "bell": lambda f, d, seed: bell(f, d, decay=min(1.6, d * 1.5 + 0.3)),
    "mallet": lambda f, d, seed: mallet(f, d, decay=min(0.9, d + 0.2)),
    "epiano": lambda f, d, seed: epiano(f, d, decay=min(1.6, d * 1.5 + 0.3)),
}


class _NoteCache:
    """Identical notes (voice, pitch, length) are rendered once."""

    def __init__(self):
        self.cache = {}

    def get(self, voice, note, dur, seed):
        key = (voice, note, round(dur, 4), seed % 4)
        if key not in self.cache:
            self.cache[key] = VOICES[voice](midi_hz(note), dur, seed % 4)
        return self.cache[key]


def _scale_notes(root, scale, low, high):
    steps = SCALES[scale]
    out = []
    for octave in range(-2, 4):
        for s in steps:
            n = root + 12 * octave + s
            if low <= n <= high:
                out.append(n)
    return sorted(out)


def _nearest(pool, target):
    return min(pool, key=lambda n: (abs(n - target), n))


RHYTHMS = [
    [1, 1, 1, 1],
    [1.5, 0.5, 1, 1],
    [1, 0.5, 0.5, 2],
    [2, 1, 1],
    [0.5, 0.5, 1, 0.5, 0.5, 1],
    [1, 1, 2],
    [1.5, 0.5, 2],
    [3, 1],
]


def _chord_at(spec, bar):
    """The chord of a bar: the progression, one chord a bar, round and round."""
    chords = spec["chords"]
    return chords[bar % len(chords)]


def _phrase(spec, rnd, bars, start_note, pool, cadence_pcs):
    """Notes (beat, length, pitch) of one phrase: chord tones on strong beats,
    steps between, the last note on one of cadence_pcs."""
    root = spec["root"]
    motif = [rnd.choice(RHYTHMS[:spec.get("rhythms", 8)]) for _ in range(2)]
    notes = []
    current = start_note
    for bar in range(bars):
        chord_pcs = {(root + c) % 12 for c in _chord_at(spec, bar)}
        rhythm = motif[bar % 2] if bar < bars - 1 else [2, 2]
        beat = 0.0
        for j, length in enumerate(rhythm):
            strong = beat in (0.0, 2.0)
            if bar == bars - 1 and j == len(rhythm) - 1:
                current = _nearest([n for n in pool if n % 12 in cadence_pcs], current)
            elif strong:
                target = current + rnd.choice([-3, -2, 0, 2, 3, 4])
                current = _nearest([n for n in pool if n % 12 in chord_pcs], target)
            else:
                i = pool.index(_nearest(pool, current))
                i = max(0, min(len(pool) - 1, i + rnd.choice([-1, -1, 1, 1, 2, -2])))
                current = pool[i]
            if strong or rnd.random() > spec.get("rest", 0.12):
                notes.append((bar * 4 + beat, length, current))
            beat += length
    return notes


def compose(spec):
    """A melody in two halves: a phrase that ends open (on the fifth or second),
    then the same phrase again with a new last bar that comes home to the tonic.
    Heard in a loop this is question and answer, which bears repeating."""
    rnd = random.Random(spec["seed"])
    root = spec["root"]
    pool = _scale_notes(root, spec["scale"], root + 11, root + 26)
    half = spec["bars"] // 2
    start = _nearest(pool, root + 16)
    open_pcs = {(root + 7) % 12, (root + 2) % 12}
    first = _phrase(spec, rnd, half, start, pool, open_pcs)
    ending = _phrase(spec, rnd, 1, first[-2][2] if len(first) > 1 else start, pool, {root % 12})
    second = [(b + half * 4, l, n) for b, l, n in first if b < (half - 1) * 4]
    second += [(b + (2 * half - 1) * 4, l, n) for b, l, n in ending]
    return first + second


# Every screen's track runs for at least this long before it repeats: a
# player who stays on one screen for a while does not hear a short loop wear thin.
MIN_TRACK_SECONDS = 60.0


def sections(spec):
    """The track's sections in playing order. Its form (letters, "AABA" by
    default) is cut to as many sections as reach MIN_TRACK_SECONDS. A letter
    past A is a contrasting section: its own melody over the progression
    started from a later chord. Sections of one letter are played alike."""
    bars = spec["bars"]
    section_seconds = bars * 4 * 60.0 / spec["bpm"]
    count = max(1, math.ceil(MIN_TRACK_SECONDS / section_seconds - 1e-9))
    form = spec.get("form", "AABA")
    while len(form) < count:
        form += form
    out = []
    for letter in form[:count]:
        k = ord(letter) - ord("A")
        chords = spec["chords"]
        shift = (2 * k) % len(chords)
        out.append(dict(spec, seed=spec["seed"] + 101 * k, chords=chords[shift:] + chords[:shift]))
    return out


def render_track(spec):
    """spec: root, scale, chords (semitone lists from the root, one a bar, the
    progression repeating), bars (of one section), bpm, lead voice, pad and
    bass flags, arp voice or None, seed, and optionally the form (see
    sections)."""
    parts = sections(spec)
    beat = 60.0 / spec["bpm"]
    section_bars = spec["bars"]
    bars = section_bars * len(parts)
    length = bars * 4 * beat
    n = int(round(length * RATE))
    mix = [0.0] * n
    cache = _NoteCache()
    root = spec["root"]
    bar_dur = 4 * beat

    def chord_of(bar):
        return _chord_at(parts[bar // section_bars], bar % section_bars)

    # Pad: the chord held through each bar.
    if spec.get("pad", True):
        pad_cache = {}
        for bar in range(bars):
            chord = tuple(chord_of(bar))
            if chord not in pad_cache:
                voice = [0.0] * int((bar_dur + 0.5) * RATE)
                for c in chord:
                    add(voice, pad(midi_hz(root + c), bar_dur + 0.5, attack=0.3, release=0.5))
                pad_cache[chord] = voice
            add(mix, pad_cache[chord], at=bar * bar_dur, gain=spec.get("pad_gain", 0.08), wrap=True)

    # Bass on the chord root, on beats one and three.
    if spec.get("bass", True):
        for bar in range(bars):
            note = root - 12 + chord_of(bar)[0]
            while note > root - 5:
                note -= 12
            for b in (0, 2):
                add(mix, cache.get("mallet", note, 2 * beat, 0), at=bar * bar_dur + b * beat, gain=0.22, wrap=True)

    # Arpeggio of chord tones in eighths, below the melody.
    arp = spec.get("arp")
    if arp:
        rnd = random.Random(spec["seed"] + 7)
        pattern = rnd.choice([[0, 1, 2, 1], [0, 2, 1, 2], [0, 1, 2, 3], [2, 1, 0, 1]])
        for bar in range(bars):
            tones = sorted(root + c for c in chord_of(bar))
            tones.append(tones[0] + 12)
            for s in range(8):
                note = tones[pattern[s % len(pattern)] % len(tones)]
                add(mix, cache.get(arp, note, beat, s), at=bar * bar_dur + s * beat / 2,
                    gain=spec.get("arp_gain", 0.08), wrap=True)

    # Melody, section by section.
    for k, part in enumerate(parts):
        offset = k * section_bars * 4
        for start, dur, note in compose(part):
            d = max(dur * beat * 1.3, 0.25)
            add(mix, cache.get(spec["lead"], note, d, int(start * 2)), at=(offset + start) * beat,
                gain=spec.get("lead_gain", 0.3), wrap=True)

    mix = reverb(mix, mix=spec.get("room", 0.3), loop=True)
    return normalise_loudness(mix, spec.get("rms", 0.12))
