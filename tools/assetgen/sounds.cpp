// Sound effects: bells for cascades, pops and thuds for blobs, and the three specials, alarm and fanfare.
#include "sounds.h"

#include <cmath>

#include "oggfile.h"

using namespace synth;
using shapes::pi;

namespace sounds {

namespace {

constexpr float two_pi = 2 * pi;

// Cascade step k (1..8): a rising arpeggio of bells, higher and brighter at every step.
buffer cascade(int k) {
  static const int scale[] = {72, 74, 76, 79, 81, 84, 86, 88};  // C major pentatonic
  const float root = static_cast<float>(scale[k - 1]);
  const float brightness = 0.8f + 0.32f * k;
  buffer out;
  const float steps[] = {0, 7, 12, 16};
  const int notes = k < 4 ? 3 : 4;
  for (int n = 0; n < notes; ++n) {
    float hz = note_hz(root + steps[n]);
    float gain = n == notes - 1 ? 0.9f : 0.65f;
    mix_into(out, fm_bell(hz, 0.9f, brightness, 2.0f, 0.28f + 0.02f * n), 0.045f * n, gain);
    // A soft octave shimmer that grows with the cascade.
    mix_into(out, fm_bell(hz * 2, 0.5f, 0.4f, 3.0f, 0.12f), 0.045f * n, 0.06f * k / 8);
  }
  // A warm body under the bells so it is not thin.
  mix_into(out, fm_bell(note_hz(root - 12), 0.6f, 0.3f, 1.0f, 0.25f), 0.0f, 0.35f);
  out.resize(samples(0.75f), 0);
  fade_ends(out, 0.001f, 0.15f);
  return with_room(out, 0.35f, 0.4f);
}

// A group bursts: two wet bloops and a small splash.
buffer pop() {
  buffer out;
  mix_into(out, glide(1100, 260, 0.025f, 0.06f, 0.22f), 0.0f, 0.9f);
  mix_into(out, glide(1500, 420, 0.02f, 0.05f, 0.18f), 0.035f, 0.55f);
  noise n(11);
  biquad bp = biquad::bandpass(3200, 1.2f);
  buffer splash(samples(0.2f));
  for (size_t i = 0; i < splash.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    splash[i] = bp.run(n.next()) * std::exp(-t / 0.04f);
  }
  mix_into(out, splash, 0.01f, 0.5f);
  fade_ends(out, 0.001f, 0.05f);
  return with_room(out, 0.18f, 0.25f);
}

// A blob lands: a soft, short plop.
buffer set() {
  buffer out = glide(260, 95, 0.03f, 0.06f, 0.18f);
  noise n(5);
  biquad lp = biquad::lowpass(900);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    out[i] = out[i] * 0.9f + lp.run(n.next()) * std::exp(-t / 0.012f) * 0.5f;
  }
  fade_ends(out, 0.0005f, 0.04f);
  return out;
}

// A zombie lands: a heavier, duller thump with a crunch.
buffer wall() {
  buffer out = glide(150, 48, 0.05f, 0.14f, 0.45f);
  noise n(9);
  biquad bp = biquad::bandpass(520, 0.9f);
  biquad lp = biquad::lowpass(2400);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float crunch = std::tanh(bp.run(n.next()) * 3) * std::exp(-t / 0.05f);
    out[i] = std::tanh(out[i] * 1.4f) + lp.run(crunch) * 0.45f;
  }
  fade_ends(out, 0.0005f, 0.1f);
  return with_room(out, 0.12f, 0.2f, 0.5f);
}

// Fireball: a rising whoosh, then a deep boom with a long crackle.
buffer fireball() {
  const float hit = 0.32f;
  buffer out(samples(2.2f), 0);
  noise n(21);
  biquad sweep = biquad::lowpass(300);
  biquad blast = biquad::lowpass(3000);
  shapes::rng sparks(3);
  biquad crackle = biquad::bandpass(2500, 2.0f);
  float boom_phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float v = 0;
    if (t < hit + 0.05f) {
      float u = t / hit;
      sweep.set_lowpass(300 + 3500 * u * u, 2.0f);
      v += sweep.run(n.next()) * 0.5f * u * u * (t < hit ? 1.0f : 1 - (t - hit) / 0.05f);
    }
    if (t >= hit) {
      float u = t - hit;
      blast.set_lowpass(300 + 2700 * std::exp(-u / 0.25f));
      v += blast.run(n.next()) * std::exp(-u / 0.45f) * 1.1f;
      float f = 36 + 50 * std::exp(-u / 0.08f);
      boom_phase += f / rate;
      v += std::sin(two_pi * boom_phase) * std::exp(-u / 0.5f) * 1.2f;
      // Sparse crackles, thinning out.
      float kick = sparks.uniform() < 0.004f * std::exp(-u / 0.6f) ? sparks.range(-1, 1) * 6 : 0.0f;
      v += crackle.run(kick);
    }
    out[i] = std::tanh(v * 1.2f);
  }
  fade_ends(out, 0.005f, 0.3f);
  return with_room(out, 0.25f, 0.6f, 0.85f);
}

// Zombie kill: a bright rising chord of bells over a swelling, airy "ahh".
buffer zombiekill() {
  buffer out(samples(2.0f), 0);
  const int chord[] = {72, 76, 79, 84, 88, 91, 96};
  for (int i = 0; i < 7; ++i) mix_into(out, fm_bell(note_hz(chord[i]), 1.4f, 1.2f, 3.5f, 0.5f), 0.07f * i, 0.5f);
  // The "ahh": detuned saws through vowel-like resonances, swelling and fading.
  oscillator a(oscillator::saw), b(oscillator::saw), c(oscillator::saw);
  biquad f1 = biquad::bandpass(800, 3), f2 = biquad::bandpass(1150, 4), lp = biquad::lowpass(3000);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float env = std::sin(pi * std::min(1.0f, t / 1.8f));
    env *= env;
    float s = a.next(note_hz(60)) + b.next(note_hz(60) * 1.006f) + c.next(note_hz(67) * 0.997f);
    float v = lp.run(f1.run(s) + f2.run(s) * 0.7f);
    out[i] += v * env * 0.5f;
  }
  fade_ends(out, 0.002f, 0.3f);
  return with_room(out, 0.45f, 0.8f, 0.9f);
}

// Icing: glassy tinkles falling like frost, over a cold hiss.
buffer icing() {
  buffer out(samples(1.9f), 0);
  shapes::rng r(17);
  const int notes[] = {96, 100, 103, 108, 105, 101, 98, 103, 96, 93, 100, 91, 96, 88};
  for (int i = 0; i < 14; ++i) {
    float at = 0.06f * i + r.range(0, 0.03f);
    mix_into(out, fm_bell(note_hz(static_cast<float>(notes[i])), 0.7f, 2.2f, 3.01f, 0.16f), at, 0.35f);
  }
  noise n(23);
  biquad hp = biquad::highpass(3000), lp = biquad::lowpass(9000);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    lp.set_lowpass(9000 - 5000 * std::min(1.0f, t / 1.2f));
    float env = std::min(1.0f, t / 0.05f) * std::exp(-t / 0.45f);
    out[i] += lp.run(hp.run(n.next())) * env * 0.35f;
  }
  // A low, hollow glass tone underneath.
  mix_into(out, fm_bell(note_hz(72), 1.6f, 0.8f, 2.76f, 0.5f), 0.0f, 0.3f);
  fade_ends(out, 0.002f, 0.3f);
  return with_room(out, 0.5f, 0.7f, 0.85f);
}

// Panic: three falling two-tone calls, urgent but round.
buffer alarm() {
  buffer out(samples(1.25f), 0);
  oscillator o(oscillator::square, 0.5f), sub(oscillator::sine);
  biquad lp = biquad::lowpass(2600);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float cycle = std::fmod(t, 0.4f);
    int call = static_cast<int>(t / 0.4f);
    if (call > 2) break;
    float f = cycle < 0.16f ? 988 : 740;  // B5 then F#5
    float gate = cycle < 0.32f ? 1.0f : 0.0f;
    float env = adsr{0.006f, 0.05f, 0.8f, 0.03f}.at(cycle < 0.16f ? cycle : cycle - 0.16f, 0.15f);
    env *= gate;
    out[i] = lp.run(o.next(f) * 0.5f + sub.next(f / 2) * 0.5f) * env;
  }
  fade_ends(out, 0.001f, 0.05f);
  return with_room(out, 0.2f, 0.4f);
}

// A brass note: saws whose brightness follows the swell, with a touch of vibrato.
buffer brass(float midi, float seconds, float hold) {
  buffer out(samples(seconds), 0);
  oscillator a(oscillator::saw), b(oscillator::saw), c(oscillator::saw);
  biquad lp = biquad::lowpass(800);
  adsr env{0.03f, 0.15f, 0.75f, 0.18f};
  const float hz = note_hz(midi);
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    float e = env.at(t, hold);
    float vib = 1 + 0.004f * std::sin(two_pi * 5.5f * t) * std::min(1.0f, t / 0.3f);
    lp.set_lowpass(500 + 3500 * e, 0.9f);
    float s = a.next(hz * vib) + b.next(hz * vib * 1.004f) * 0.8f + c.next(hz * vib * 0.996f) * 0.8f;
    out[i] = lp.run(s) * e * 0.4f;
  }
  return out;
}

// A place in the high-score list: a short brass fanfare ending on a full chord.
buffer fanfare() {
  buffer out;
  const float beat = 0.15f;
  mix_into(out, brass(67, 0.3f, 0.1f), 0, 0.8f);              // G4
  mix_into(out, brass(67, 0.3f, 0.1f), beat, 0.8f);           // G4
  mix_into(out, brass(67, 0.3f, 0.1f), 2 * beat, 0.8f);       // G4
  mix_into(out, brass(72, 0.6f, 0.35f), 3 * beat, 0.9f);      // C5
  mix_into(out, brass(76, 0.4f, 0.2f), 5.5f * beat, 0.8f);    // E5
  mix_into(out, brass(74, 0.3f, 0.12f), 6.5f * beat, 0.75f);  // D5
  // The final chord: C major across two octaves, held and swelling.
  for (int m : {60, 67, 72, 76, 79}) mix_into(out, brass(static_cast<float>(m), 1.8f, 1.3f), 7.5f * beat, 0.55f);
  // A cymbal swell into the last chord.
  noise n(31);
  biquad hp = biquad::highpass(5000), lp = biquad::lowpass(11000);
  buffer cym(samples(1.6f));
  for (size_t i = 0; i < cym.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    cym[i] = lp.run(hp.run(n.next())) * std::exp(-t / 0.35f) * 0.07f;
  }
  mix_into(out, cym, 7.5f * beat);
  fade_ends(out, 0.002f, 0.4f);
  return with_room(out, 0.3f, 0.9f, 0.8f);
}

}  // namespace

std::vector<effect> all() {
  // Loudness targets (dB of the loudest 400 ms): the frequent small sounds sit lower.
  // No peak passes -8 dBFS: a burst, a landing, a cascade and the music often sound
  // together, and their sum must stay below full scale or the mix clips.
  const float ceiling = 0.4f;
  std::vector<effect> list;
  for (int k = 1; k <= 8; ++k) list.push_back({std::to_string(k) + ".ogg", cascade(k)});
  for (auto& e : list) balance(e.samples, -20, ceiling);
  auto put = [&](const char* name, buffer b, float target) {
    balance(b, target, ceiling);
    list.push_back({name, std::move(b)});
  };
  put("pop.ogg", pop(), -21);
  put("set.ogg", set(), -25);
  put("wall.ogg", wall(), -25);  // a zombie rain plays it many times over
  put("ex1.ogg", fireball(), -17);
  put("ex2.ogg", zombiekill(), -18);
  put("ex3.ogg", icing(), -18);
  put("alarm.ogg", alarm(), -19);
  put("app.ogg", fanfare(), -17);
  return list;
}

void write_all(const std::string& root) {
  for (const auto& e : all()) oggfile::write(root + "/snd/" + e.name, e.samples, 0.5f);
}

}  // namespace sounds
