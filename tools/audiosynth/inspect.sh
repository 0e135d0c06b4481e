#!/usr/bin/env bash
# Renders pictures of audio clips for checking by eye, and prints their levels.
#
#   tools/audiosynth/inspect.sh OUT_DIR CLIP.wav...
#
# For every clip: OUT_DIR/<name>.spectrogram.png (full range),
# <name>.notes.png (below 2.7 kHz), <name>.waveform.png, and sox's level
# statistics. For clips under a BGM folder (loops) also the seam: the loop
# played twice, 3 s either side of the joint (<name>.seam.spectrogram.png)
# and 20 ms either side, sample by sample (<name>.seam.waveform.png).
# Needs sox and python3.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
out=$1
shift
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# waveform IN.wav OUT.png [START_S END_S]: min/max per pixel column, one lane per channel.
waveform() {
  python3 - "$@" <<'PY'
import struct, sys, wave, zlib
src, dst = sys.argv[1], sys.argv[2]
with wave.open(src) as w:
    ch, rate, n = w.getnchannels(), w.getframerate(), w.getnframes()
    raw = w.readframes(n)
samples = struct.unpack('<%dh' % (len(raw) // 2), raw)
start = int(float(sys.argv[3]) * rate) if len(sys.argv) > 3 else 0
end = int(float(sys.argv[4]) * rate) if len(sys.argv) > 4 else n
start, end = max(0, start), min(n, end)
width, lane = 1200, 160
height = lane * ch
img = [bytearray(b'\xff' * (width * 3)) for _ in range(height)]
def put(x, y, rgb):
    if 0 <= y < height:
        img[y][3 * x:3 * x + 3] = rgb
frames = max(1, end - start)
for c in range(ch):
    top, mid = c * lane, c * lane + lane // 2
    for x in range(width):
        put(x, mid, b'\xc0\xc0\xc0')
        put(x, top + lane // 2 - int(0.891 * lane / 2), b'\xff\xc0\xc0')  # -1 dBFS guides
        put(x, top + lane // 2 + int(0.891 * lane / 2), b'\xff\xc0\xc0')
        a = start + x * frames // width
        b = max(a + 1, start + (x + 1) * frames // width)
        col = samples[(a * ch + c):(min(b, end) * ch):ch] or (0,)
        lo, hi = min(col), max(col)
        y0 = mid - int(hi / 32768 * (lane / 2 - 2))
        y1 = mid - int(lo / 32768 * (lane / 2 - 2))
        for y in range(y0, y1 + 1):
            put(x, y, b'\x20\x40\xa0')
png = b''.join(b'\x00' + bytes(r) for r in img)
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
with open(dst, 'wb') as f:
    f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(png, 9)) + chunk(b'IEND', b''))
PY
}

for clip in "$@"; do
  name=$(basename "$clip" .wav)
  echo "== $name"
  sox "$clip" -n stat 2>&1 | grep -E 'Length|Maximum amplitude|Minimum amplitude|RMS     amplitude|Mean    amplitude'
  length=$(soxi -D "$clip")
  sox "$clip" -n spectrogram -d "$length" -x 1200 -y 400 -z 90 -t "$name" -o "$out/$name.spectrogram.png"
  # The same below 2.7 kHz, where the notes are: melody, chords and bass lines.
  sox "$clip" -n rate 5512 spectrogram -d "$length" -x 1200 -y 400 -z 80 -t "$name (0-2.7 kHz)" \
    -o "$out/$name.notes.png"
  waveform "$clip" "$out/$name.waveform.png"
  if [[ "$clip" == */BGM/* ]]; then
    sox "$clip" "$clip" "$scratch/twice.wav"
    sox "$scratch/twice.wav" "$scratch/seam.wav" trim "$(awk -v l="$length" 'BEGIN { print l - 3 }')" 6
    sox "$scratch/seam.wav" -n spectrogram -d 6 -x 1200 -y 400 -z 90 -t "$name seam (at 3 s)" \
      -o "$out/$name.seam.spectrogram.png"
    waveform "$scratch/seam.wav" "$out/$name.seam.waveform.png" 2.98 3.02
  fi
done
