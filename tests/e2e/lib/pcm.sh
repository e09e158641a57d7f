# Sound captured through SDL's disk output (signed 16-bit stereo at 44,100 Hz): levels of a stretch.

bytespersecond=176400

# offset SECONDS: the byte offset of that moment, on a whole stereo frame.
offset() {
  awk -v s="$1" -v b="$bytespersecond" 'BEGIN { printf "%d", int(s * b / 4) * 4 }'
}

# level FILE [FROM [TO]]: "peak rms clipped" of the 16-bit samples between two byte offsets
# (default: the whole file); clipped counts samples at full scale, where the mix ran out of room.
level() {
  local from="${2:-0}" to="${3:-$(stat -c %s "$1")}"
  from=$((from / 4 * 4))
  to=$((to / 4 * 4))
  [ "$to" -gt "$from" ] || { echo "0 0 0"; return; }
  tail -c +$((from + 1)) "$1" | head -c $((to - from)) | od -An -v -t d2 -w2 |
    awk '{ v = $1 < 0 ? -$1 : $1; if (v > p) p = v; s += $1 * $1; if (v >= 32767) c++; n++ }
      END { printf "%d %.1f %d\n", p, n ? sqrt(s / n) : 0, c }'
}
