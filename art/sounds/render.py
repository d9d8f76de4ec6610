"""Renders every effect and music loop to WAV and encodes it as Ogg Vorbis (quality 3; effects mono)."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import numpy as np  # noqa: E402

import effects  # noqa: E402
import music  # noqa: E402
from synth import normalise, write_wav  # noqa: E402


def decoded_peak(ogg):
    raw = subprocess.run(["sox", ogg, "-t", "f32", "-"], capture_output=True, check=True).stdout
    return float(np.max(np.abs(np.frombuffer(raw, dtype="<f4"))))


def encode(wav, ogg, x=None, limit_db=-1.5):
    """Vorbis rings above the source's peak on sharp transients: scale down and encode again until it fits."""
    for _ in range(6):
        # a fixed stream serial per sound, so regenerating gives the same bytes
        serial = str(zlib.crc32(os.path.basename(ogg).encode()) & 0x7FFFFFFF)
        subprocess.run(["oggenc", "-Q", "-q", "3", "-s", serial, "-o", ogg, wav], check=True)
        peak = decoded_peak(ogg)
        if x is None or peak < 10 ** (limit_db / 20):
            return
        x = x * 10 ** (limit_db / 20) / peak * 0.98
        write_wav(wav, x)


def _crc(data):
    crc = 0
    for b in data:
        crc ^= b << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else (crc << 1)
            crc &= 0xFFFFFFFF
    return crc


def set_length(ogg, frames):
    """Mark the stream as ending after `frames` samples: the last page's granule position tells decoders to drop
    what follows. Returns False when the padding reaches back past the last page."""
    data = bytearray(open(ogg, "rb").read())
    pages, i = [], 0
    while i < len(data):
        assert data[i:i + 4] == b"OggS"
        nseg = data[i + 26]
        size = 27 + nseg + sum(data[i + 27:i + 27 + nseg])
        pages.append((i, size, struct.unpack_from("<q", data, i + 6)[0]))
        i += size
    start, size, _ = pages[-1]
    if len(pages) < 2 or pages[-2][2] > frames:
        return False
    struct.pack_into("<q", data, start + 6, frames)
    struct.pack_into("<I", data, start + 22, 0)
    struct.pack_into("<I", data, start + 22, _crc(bytes(data[start:start + size])))
    open(ogg, "wb").write(bytes(data))
    return True


def encode_loop(wav, ogg, x, limit_db=-1.5):
    """Vorbis blurs the last block against the silence after it. So the loop is encoded with its own start run on
    after the end, and the stream is then cut back to the loop's length: the seam decodes as it was made."""
    n = len(x)
    for pad in (2048, 1024, 512, 256):
        y = np.concatenate([x, x[:pad]])
        write_wav(wav, y)
        encode(wav, ogg, y, limit_db)
        if set_length(ogg, n):
            return
    raise RuntimeError(f"cannot cut {ogg} back to {n} samples")


def render_music(args):
    name, out_dir, tmp = args
    x = music.TRACKS[name]()
    wav = os.path.join(tmp, name + ".wav")
    encode_loop(wav, os.path.join(out_dir, "music", name + ".ogg"), x)
    return name


def main():
    out_dir = sys.argv[1]
    only = set(sys.argv[2:])
    os.makedirs(os.path.join(out_dir, "music"), exist_ok=True)
    tmp = tempfile.mkdtemp()
    try:
        fx = effects.all_effects()
        for name, (sig, peak_db, loop) in fx.items():
            if only and name not in only:
                continue
            wav = os.path.join(tmp, name + ".wav")
            x = normalise(np.asarray(sig, dtype=float), peak_db)
            if loop:
                encode_loop(wav, os.path.join(out_dir, name + ".ogg"), x)
            else:
                write_wav(wav, x)
                encode(wav, os.path.join(out_dir, name + ".ogg"), x)
        names = [n for n in music.TRACKS if not only or n in only]
        with ProcessPoolExecutor(max_workers=3) as pool:
            for done in pool.map(render_music, [(n, out_dir, tmp) for n in names]):
                print("music", done)
        print(len(fx), "effects")
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
