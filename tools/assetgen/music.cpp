// The music: 48 bars at 112 beats per minute in C major, composed here note by note and rendered
// with the generator's own instruments; tails past the end are folded onto the start so it loops.
#include "music.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "oggfile.h"

using namespace synth;
using shapes::pi;

namespace music {

namespace {

constexpr float two_pi = 2 * pi;
constexpr float bpm = 112;
constexpr float beat = 60.0f / bpm;  // seconds; exactly 23625 samples
constexpr int bars = 48;

float at_beat(float b) { return b * beat; }

// "C5" -> 72; "F#4" -> 66; "Bb3" -> 58.
int midi_of(const std::string& name) {
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int n = base[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#')
    n++, i++;
  else if (i < name.size() && name[i] == 'b')
    n--, i++;
  int octave = std::stoi(name.substr(i));
  return n + 12 * (octave + 1);
}

struct note {
  float start;   // beats from the start of the track
  float length;  // beats
  int midi;
  float velocity;
};

// A line of "name:eighths" tokens ("r" rests), placed from the given bar.
std::vector<note> phrase(const std::string& text, int bar, float velocity = 1.0f, int transpose = 0) {
  std::vector<note> out;
  std::istringstream in(text);
  std::string token;
  float pos = bar * 4.0f;
  while (in >> token) {
    size_t colon = token.find(':');
    float eighths = std::stof(token.substr(colon + 1));
    std::string name = token.substr(0, colon);
    if (name != "r") out.push_back({pos, eighths * 0.5f, midi_of(name) + transpose, velocity});
    pos += eighths * 0.5f;
  }
  return out;
}

// Chords by bar: a root and whether it is minor.
struct chord {
  int root;  // midi of the root in octave 3
  bool minor;
};
chord chord_of(const std::string& name) {
  bool minor = name.size() > 1 && name.back() == 'm';
  return {midi_of(name.substr(0, minor ? name.size() - 1 : name.size()) + "3"), minor};
}

// The song: chords per half bar (two per bar), and which parts play in each section.
struct section {
  const char* chords;  // one chord per half bar
  int length;          // bars
  bool melody_a, melody_b, arpeggio, full_drums, hats, stabs;
};

const section form[] = {
    // intro
    {"C C Am Am F F G G", 4, false, false, false, false, true, false},
    // theme
    {"C C Am Am F F G G C C Am Am Dm G C C", 8, true, false, false, true, true, true},
    // theme again, doubled by mallets
    {"C C Am Am F F G G C C Am Am Dm G C C", 8, true, false, false, true, true, true},
    // bridge
    {"F F G G Em Em Am Am F F G G Am Am G G", 8, false, true, false, true, true, true},
    // break: bells and a lighter beat
    {"Am Am F F C C G G", 4, false, false, true, false, true, false},
    // theme with the countermelody
    {"C C Am Am F F G G C C Am Am Dm G C C", 8, true, false, true, true, true, true},
    // turnaround that leads back to the intro
    {"C C Am Am F F G G C C Am Am F F G G", 8, false, false, false, true, true, true},
};

const char* theme =
    "E5:1 G5:1 C6:2 B5:1 A5:1 G5:2 "
    "A5:3 G5:1 E5:2 C5:2 "
    "F5:1 A5:1 C6:2 A5:1 G5:1 F5:2 "
    "G5:3 F5:1 D5:4 "
    "E5:1 G5:1 C6:2 D6:1 C6:1 B5:2 "
    "C6:3 B5:1 A5:2 E5:2 "
    "F5:1 E5:1 D5:2 B4:1 C5:1 D5:2 "
    "C5:6 r:2";
const char* bridge =
    "A5:4 C6:2 A5:2 "
    "B5:3 A5:1 G5:4 "
    "G5:2 E5:2 B5:2 G5:2 "
    "A5:6 r:2 "
    "C6:1 C6:1 A5:2 F5:2 A5:2 "
    "D6:3 C6:1 B5:2 G5:2 "
    "C6:2 B5:1 A5:1 E6:2 C6:2 "
    "D6:4 B5:2 G5:2";
// Answers the theme in the gaps, a sixth below.
const char* counter =
    "r:4 E5:2 D5:2 "
    "C5:4 r:2 A4:2 "
    "r:4 F5:2 D5:2 "
    "B4:4 G4:4 "
    "r:4 G5:2 E5:2 "
    "E5:4 r:2 C5:2 "
    "A4:2 F4:2 G4:2 B4:2 "
    "E4:6 r:2";

// ---- Instruments: each renders one note into a mono buffer that starts at the note. ----

// A round, slightly hollow lead: a soft pulse and a saw through a closing filter, with vibrato.
buffer lead(float midi, float seconds, float velocity) {
  const float release = 0.12f;
  buffer out(samples(seconds + release));
  oscillator p(oscillator::square, 0.32f), s(oscillator::saw);
  biquad lp = biquad::lowpass(2000);
  adsr env{0.012f, 0.18f, 0.62f, release};
  const float hz = note_hz(midi);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float vib = 1 + 0.005f * std::sin(two_pi * 5.2f * t) * shapes::smoothstep(0.15f, 0.4f, t);
    float e = env.at(t, seconds);
    lp.set_lowpass(900 + 2600 * std::exp(-t / 0.15f) + 600 * velocity, 0.8f);
    out[i] = lp.run(p.next(hz * vib) * 0.55f + s.next(hz * vib * 1.003f) * 0.35f) * e * velocity;
  }
  return out;
}

// A warm plucked bass: saw plus sub sine, the filter snapping shut after each attack.
buffer bass(float midi, float seconds) {
  const float release = 0.06f;
  buffer out(samples(seconds + release));
  oscillator s(oscillator::saw), sub(oscillator::sine);
  biquad lp = biquad::lowpass(400);
  adsr env{0.004f, 0.2f, 0.7f, release};
  const float hz = note_hz(midi);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    lp.set_lowpass(220 + 1300 * std::exp(-t / 0.07f), 1.1f);
    out[i] = (lp.run(s.next(hz)) * 0.6f + sub.next(hz) * 0.55f) * env.at(t, seconds);
  }
  return out;
}

// An electric piano: FM with ratio 1 for the body and a faint high tine.
buffer epiano(float midi, float seconds) {
  const float hz = note_hz(midi);
  buffer body = fm_bell(hz, seconds + 0.25f, 1.3f, 1.0f, 0.45f);
  buffer tine = fm_bell(hz, seconds + 0.25f, 0.6f, 14.0f, 0.06f);
  const size_t gate = samples(seconds);
  for (size_t i = 0; i < body.size(); ++i) {
    float damp = i < gate ? 1.0f : std::exp(-static_cast<float>(i - gate) / (0.05f * rate));
    body[i] = (body[i] + tine[i] * 0.25f) * damp;
  }
  return body;
}

// A soft pad: three detuned saws, filtered dark, slow to rise and fall.
buffer pad(float midi, float seconds) {
  const float release = 0.6f;
  buffer out(samples(seconds + release));
  oscillator a(oscillator::saw), b(oscillator::saw), c(oscillator::saw);
  biquad lp = biquad::lowpass(1100, 0.6f);
  adsr env{0.35f, 0.4f, 0.8f, release};
  const float hz = note_hz(midi);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float s = a.next(hz * 0.997f) + b.next(hz) + c.next(hz * 1.0045f);
    out[i] = lp.run(s) * env.at(t, seconds) * 0.3f;
  }
  return out;
}

buffer kick() {
  buffer out = glide(160, 48, 0.03f, 0.22f, 0.45f);
  for (size_t i = 0; i < out.size(); ++i) out[i] = std::tanh(out[i] * 1.6f);
  return out;
}

buffer snare(std::uint64_t seed) {
  buffer out(samples(0.3f));
  noise n(seed);
  biquad bp = biquad::bandpass(1900, 0.8f), hp = biquad::highpass(900);
  buffer tone = glide(240, 180, 0.02f, 0.06f, 0.3f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float body = hp.run(bp.run(n.next()) * 2.2f) * std::exp(-t / 0.075f);
    out[i] = body + tone[i] * 0.5f;
  }
  return out;
}

buffer hat(std::uint64_t seed, float decay) {
  buffer out(samples(decay * 5 + 0.01f));
  noise n(seed);
  biquad hp = biquad::highpass(7500, 0.9f), peakf = biquad::peak(10000, 1.0f, 4.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    out[i] = peakf.run(hp.run(n.next())) * std::exp(-t / decay) * std::min(1.0f, (out.size() - i) / 200.0f);
  }
  return out;
}

// ---- Mixing: buses with their own pan and room send. ----

struct bus {
  buffer dry;
  float pan = 0;   // -1 left .. 1 right
  float send = 0;  // to the room
  float gain = 1;
  void put(const buffer& b, float seconds, float g = 1) { mix_into(dry, b, seconds, g); }
};

}  // namespace

stereo track() {
  const size_t loop = samples(at_beat(bars * 4.0f));
  const size_t total = loop + samples(3.0f);  // room for tails, folded back afterwards
  bus leadbus, mallets, counterbus, bassbus, keys, padbus, drums, hats;
  for (bus* b : {&leadbus, &mallets, &counterbus, &bassbus, &keys, &padbus, &drums, &hats}) b->dry.assign(total, 0);
  leadbus.send = 0.28f, leadbus.gain = 0.62f;
  mallets.send = 0.35f, mallets.gain = 0.35f, mallets.pan = 0.25f;
  counterbus.send = 0.3f, counterbus.gain = 0.42f, counterbus.pan = -0.3f;
  bassbus.gain = 0.62f;
  keys.send = 0.25f, keys.gain = 0.2f, keys.pan = -0.35f;
  padbus.send = 0.45f, padbus.gain = 0.2f;
  drums.send = 0.08f, drums.gain = 0.55f;
  hats.gain = 0.12f, hats.pan = 0.3f;

  const buffer k = kick();
  shapes::rng groove(7);

  int bar0 = 0;
  int section_index = 0;
  for (const section& s : form) {
    std::istringstream ch(s.chords);
    std::vector<chord> halves;
    std::string name;
    while (ch >> name) halves.push_back(chord_of(name));
    if (static_cast<int>(halves.size()) != 2 * s.length) throw std::logic_error("chord count");

    for (int b = 0; b < s.length; ++b) {
      const float start = (bar0 + b) * 4.0f;
      const chord first = halves[2 * b], second = halves[2 * b + 1];
      // Pad: the chord of each half bar, voiced around middle C.
      for (int half = 0; half < 2; ++half) {
        const chord c = half == 0 ? first : second;
        if (half == 1 && second.root == first.root && second.minor == first.minor) continue;
        const bool whole = half == 0 && second.root == first.root && second.minor == first.minor;
        const float len = whole ? 4.0f : 2.0f;
        for (int iv : {0, c.minor ? 3 : 4, 7}) {
          int m = c.root + 12 + iv;
          if (m > 62) m -= 12;  // keep the voicing close
          padbus.put(pad(static_cast<float>(m), at_beat(len) - 0.05f), at_beat(start + half * 2.0f));
        }
      }
      // Bass: a bouncing eighth-note line on the root, its octave and fifth.
      const int pattern[8] = {0, -1, 12, 0, -1, 0, 12, 7};
      for (int e = 0; e < 8; ++e) {
        if (pattern[e] < 0) continue;
        const chord c = e < 4 ? first : second;
        int m = c.root - 12 + pattern[e];
        if (m < 36) m += 12;
        bassbus.put(bass(static_cast<float>(m), at_beat(0.45f)), at_beat(start + e * 0.5f));
      }
      // Keys: off-beat chord stabs.
      if (s.stabs) {
        for (int e = 1; e < 8; e += 2) {
          const chord c = e < 4 ? first : second;
          for (int iv : {0, c.minor ? 3 : 4, 7}) {
            int m = c.root + 12 + iv;
            if (m < 58) m += 12;
            keys.put(epiano(static_cast<float>(m), at_beat(0.3f)), at_beat(start + e * 0.5f), 0.8f);
          }
        }
      }
      // Bells: a sixteenth-note arpeggio across the chord.
      if (s.arpeggio) {
        const int up[8] = {0, 1, 2, 3, 4, 3, 2, 1};
        for (int e = 0; e < 16; ++e) {
          const chord c = e < 8 ? first : second;
          const int tones[5] = {0, c.minor ? 3 : 4, 7, 12, c.minor ? 15 : 16};
          int m = c.root + 24 + tones[up[e % 8]];
          mallets.put(fm_bell(note_hz(static_cast<float>(m)), 0.5f, 1.4f, 3.0f, 0.18f), at_beat(start + e * 0.25f),
                      e % 4 == 0 ? 0.9f : 0.6f);
        }
      }
      // Drums.
      const bool last_bar = b == s.length - 1;
      if (s.full_drums) {
        drums.put(k, at_beat(start), 1.0f);
        drums.put(k, at_beat(start + 2), 0.95f);
        if (b % 2 == 1) drums.put(k, at_beat(start + 2.5f), 0.6f);
        drums.put(snare(100 + bar0 + b), at_beat(start + 1), 0.75f);
        drums.put(snare(200 + bar0 + b), at_beat(start + 3), 0.75f);
        if (last_bar) {
          // A small fill into the next section.
          for (int f = 0; f < 3; ++f)
            drums.put(snare(300 + f + bar0), at_beat(start + 3.25f + f * 0.25f), 0.35f + 0.12f * f);
        }
      } else {
        // Lighter: a kick on one and a rim-like snare ghost.
        drums.put(k, at_beat(start), 0.8f);
        drums.put(snare(400 + bar0 + b), at_beat(start + 3), 0.35f);
      }
      if (s.hats) {
        for (int e = 0; e < 8; ++e) {
          bool open = e == 7 && b % 2 == 1;
          float accent = e % 2 == 0 ? 0.9f : 0.6f;
          accent *= 0.9f + 0.2f * groove.uniform();
          // Swing the off-beats a touch.
          float when = start + e * 0.5f + (e % 2 == 1 ? 0.04f : 0.0f);
          hats.put(hat(500 + e + 8 * (bar0 + b), open ? 0.12f : 0.025f), at_beat(when), accent * (open ? 0.8f : 1.0f));
        }
      }
    }
    // Melodies.
    if (s.melody_a) {
      for (const note& n : phrase(theme, bar0)) {
        leadbus.put(lead(static_cast<float>(n.midi), at_beat(n.length) * 0.92f, 0.85f), at_beat(n.start));
        if (section_index == 2)
          mallets.put(fm_bell(note_hz(static_cast<float>(n.midi + 12)), 0.9f, 1.8f, 3.0f, 0.3f), at_beat(n.start),
                      0.7f);
      }
      if (s.arpeggio) {
        for (const note& n : phrase(counter, bar0))
          counterbus.put(lead(static_cast<float>(n.midi), at_beat(n.length) * 0.9f, 0.6f), at_beat(n.start));
      }
    }
    if (s.melody_b) {
      for (const note& n : phrase(bridge, bar0))
        leadbus.put(lead(static_cast<float>(n.midi), at_beat(n.length) * 0.92f, 0.9f), at_beat(n.start));
    }
    bar0 += s.length;
    ++section_index;
  }
  if (bar0 != bars) throw std::logic_error("form length");

  // Mix the buses, with an echo on the lead (a dotted eighth, to the sides) and one shared room.
  stereo out(total);
  reverb room(0.82f, 0.4f);
  const size_t echo = samples(at_beat(0.75f));
  std::vector<float> echo_l(total, 0), echo_r(total, 0);
  for (size_t i = 0; i < total; ++i) {
    float l = 0, r = 0, send = 0;
    for (const bus* b : {&leadbus, &mallets, &counterbus, &bassbus, &keys, &padbus, &drums, &hats}) {
      float v = b->dry[i] * b->gain;
      l += v * std::sqrt(0.5f * (1 - b->pan));
      r += v * std::sqrt(0.5f * (1 + b->pan));
      send += v * b->send;
    }
    const float lead_now = leadbus.dry[i] * leadbus.gain;
    float el = (i >= echo ? echo_r[i - echo] * 0.45f : 0) + lead_now * 0.3f;
    float er = (i >= echo ? echo_l[i - echo] * 0.45f : 0);
    echo_l[i] = el;
    echo_r[i] = er;
    float wl, wr;
    room.run(send, wl, wr);
    out.left[i] = l + el * 0.5f + wl * 0.9f;
    out.right[i] = r + er * 0.5f + wr * 0.9f;
  }
  remove_dc(out.left);
  remove_dc(out.right);
  // Fold everything that rang past the loop's end onto its start: the loop is seamless.
  for (size_t i = loop; i < total; ++i) {
    out.left[i - loop] += out.left[i];
    out.right[i - loop] += out.right[i];
  }
  out.left.resize(loop);
  out.right.resize(loop);
  // One gain for the whole track, so the loop point stays exact: peaks at -7.5 dBFS, so
  // that music and samples together keep their room.
  float p = std::max(peak(out.left), peak(out.right));
  float g = 0.42f / p;
  for (size_t i = 0; i < loop; ++i) {
    out.left[i] *= g;
    out.right[i] *= g;
  }
  return out;
}

void write(const std::string& root) { oggfile::write(root + "/mus/track.ogg", track(), 0.4f); }

}  // namespace music
