// The synthesis building blocks: polyBLEP oscillators, ADSR, RBJ biquads, a Freeverb-style room.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

constexpr float two_pi = 2 * shapes::pi;

// Smooths the jump of a saw or square at phase 0 over one sample.
float blep(float t, float dt) {
  // Just after the jump the correction runs from -1 at t = 0 up to 0 at one sample's width.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  // Just before the jump it is (t + 1) squared, rising from 0 to 1; subtracted from the naive saw
  // it rounds both sides of the drop.
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

float oscillator::next(float hz) {
  // The cap at 0.49 keeps the two correction zones of blep apart, since they would overlap once dt
  // reached 0.5.
  const float dt = std::min(hz / rate, 0.49f);
  float out = 0;
  switch (kind) {
    case sine: out = std::sin(two_pi * phase); break;
    case saw: out = 2 * phase - 1 - blep(phase, dt); break;
    case square:
    case triangle: {
      float sq = phase < width ? 1.0f : -1.0f;
      sq += blep(phase, dt);
      float shifted = phase - width;
      if (shifted < 0) shifted += 1;
      // The square has two edges, up at phase 0 and down at phase width, so one correction is
      // added and the other subtracted at the shifted phase.
      sq -= blep(shifted, dt);
      if (kind == square) {
        out = sq;
      } else {
        // An integrated square is a band-limited triangle; the leak keeps it centred.
        tri = tri * 0.9995f + sq * 4 * dt;
        out = tri;
      }
      break;
    }
  }
  phase += dt;
  if (phase >= 1) phase -= 1;
  return out;
}

// t is the time since the note began and gate the time it is held. Attack and decay are linear,
// and release falls as a square from the level reached at gate. With {0.006, 0.05, 0.8, 0.03} and
// gate 0.15, t = 0.165 gives 0.8 * 0.5 * 0.5 = 0.2.
float adsr::at(float t, float gate) const {
  auto held = [&](float u) {
    if (u < attack) return u / attack;
    u -= attack;
    if (u < decay) return 1 - (1 - sustain) * (u / decay);
    return sustain;
  };
  if (t < gate) return held(t);
  float level = held(gate);
  float r = t - gate;
  if (r >= release) return 0;
  return level * (1 - r / release) * (1 - r / release);
}

biquad biquad::lowpass(float hz, float q) {
  biquad f;
  f.set_lowpass(hz, q);
  return f;
}

// Only sets coefficients, leaving z1 and z2 alone, so the sounds can move the cutoff every sample
// without a click. The cutoff is held below 0.45 of the rate.
void biquad::set_lowpass(float hz, float q) {
  float w = two_pi * std::min(hz, rate * 0.45f) / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  float a0 = 1 + alpha;
  b0 = (1 - c) / 2 / a0;
  b1 = (1 - c) / a0;
  b2 = b0;
  a1 = -2 * c / a0;
  a2 = (1 - alpha) / a0;
}

biquad biquad::highpass(float hz, float q) {
  biquad f;
  float w = two_pi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  float a0 = 1 + alpha;
  f.b0 = (1 + c) / 2 / a0;
  f.b1 = -(1 + c) / a0;
  f.b2 = f.b0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

// With b0 equal to alpha, the peak gain at hz is 1 whatever q is.
biquad biquad::bandpass(float hz, float q) {
  biquad f;
  float w = two_pi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  float a0 = 1 + alpha;
  f.b0 = alpha / a0;
  f.b1 = 0;
  f.b2 = -alpha / a0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

biquad biquad::peak(float hz, float q, float gain_db) {
  biquad f;
  // A is 10 to the gain / 40, so the gain at hz is A squared; 4 dB gives A of about 1.26.
  float A = std::pow(10.0f, gain_db / 40), w = two_pi * hz / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  float a0 = 1 + alpha / A;
  f.b0 = (1 + alpha * A) / a0;
  f.b1 = -2 * c / a0;
  f.b2 = (1 - alpha * A) / a0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - alpha / A) / a0;
  return f;
}

float biquad::run(float x) {
  // Transposed direct form II.
  float y = b0 * x + z1;
  z1 = b1 * x - a1 * y + z2;
  z2 = b2 * x - a2 * y;
  return y;
}

// feedback goes from 0.7 at room 0 to 0.98 at room 1. The right side's delay lines are 23 samples
// longer so the two sides differ.
reverb::reverb(float room, float damp) : feedback(0.7f + 0.28f * room), damping(damp) {
  static const int comb_len[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int pass_len[] = {556, 441, 341, 225};
  for (int side = 0; side < 2; ++side) {
    for (int len : comb_len) combs[side].push_back({std::vector<float>(len + side * 23, 0.0f), 0, 0});
    for (int len : pass_len) passes[side].push_back({std::vector<float>(len + side * 23, 0.0f), 0});
  }
}

void reverb::run(float in, float& left, float& right) {
  float out[2] = {0, 0};
  for (int side = 0; side < 2; ++side) {
    for (auto& c : combs[side]) {
      // Each comb low-passes its feedback through store, with damping as the pole, so the highs
      // die first; the combs are summed in parallel.
      float y = c.line[c.pos];
      c.store = y * (1 - damping) + c.store * damping;
      c.line[c.pos] = in * 0.015f + c.store * feedback;
      if (++c.pos == c.line.size()) c.pos = 0;
      out[side] += y;
    }
    // The four passes run in series on the comb sum, each with gain 0.5.
    for (auto& a : passes[side]) {
      float b = a.line[a.pos];
      a.line[a.pos] = out[side] + b * 0.5f;
      out[side] = b - out[side];
      if (++a.pos == a.line.size()) a.pos = 0;
    }
  }
  left = out[0];
  right = out[1];
}

void mix_into(buffer& dst, const buffer& src, float at_seconds, float gain) {
  size_t start = samples(at_seconds);
  // dst grows to fit, so mixing into an empty buffer at an offset leaves silence before the start;
  // samples are added, never replaced.
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

buffer fm_bell(float hz, float seconds, float index, float ratio, float decay) {
  buffer out(samples(seconds));
  float cp = 0, mp = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    // Rises in 2 ms and always reaches silence at the end, whatever the decay.
    float env = std::exp(-t / decay) * std::min(1.0f, t / 0.002f) * std::min(1.0f, (seconds - t) / 0.03f);
    // The modulation index decays at 0.35 of the tone's decay, so the bell loses its brightness
    // before its level.
    float mod = std::sin(two_pi * mp) * index * std::exp(-t / (decay * 0.35f));
    out[i] = std::sin(two_pi * cp + mod) * env;
    cp += hz / rate;
    mp += hz * ratio / rate;
    // Both phases wrap to 0..1 so that float precision stays fine over long notes.
    cp -= std::floor(cp);
    mp -= std::floor(mp);
  }
  return out;
}

buffer glide(float f0, float f1, float glide_seconds, float decay, float seconds) {
  buffer out(samples(seconds));
  float ph = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = static_cast<float>(i) / rate;
    // The frequency falls from f0 towards f1, losing about 63% of the gap every glide_seconds.
    float f = f1 + (f0 - f1) * std::exp(-t / glide_seconds);
    out[i] = std::sin(two_pi * ph) * std::exp(-t / decay) * std::min(1.0f, t / 0.0015f) *
             std::min(1.0f, (seconds - t) / 0.02f);
    ph += f / rate;
    ph -= std::floor(ph);
  }
  return out;
}

buffer with_room(const buffer& dry, float wet, float tail_seconds, float room) {
  buffer out(dry.size() + samples(tail_seconds), 0);
  reverb r(room, 0.35f);
  for (size_t i = 0; i < out.size(); ++i) {
    float in = i < dry.size() ? dry[i] : 0.0f;
    float l, rr;
    r.run(in, l, rr);
    // The result is mono: the dry signal at full level plus wet times the mean of both sides,
    // running on into the added tail.
    out[i] = in + wet * (l + rr) * 0.5f;
  }
  return out;
}

void remove_dc(buffer& b, float hz) {
  const float r = std::exp(-two_pi * hz / rate);
  float x1 = 0, y1 = 0;
  for (float& v : b) {
    // A one-pole high pass; r lies just below 1, so only very low frequencies are removed.
    float y = v - x1 + r * y1;
    x1 = v;
    y1 = y;
    v = y;
  }
}

float peak(const buffer& b) {
  float m = 0;
  for (float v : b) m = std::max(m, std::fabs(v));
  return m;
}

float loudness_db(const buffer& b) {
  // A high shelf of about +4 dB above 1.5 kHz, then the loudest 400 ms window.
  biquad shelf = biquad::peak(3000, 0.5f, 4.0f);
  biquad rumble = biquad::highpass(60);
  std::vector<float> sq(b.size());
  for (size_t i = 0; i < b.size(); ++i) {
    float v = shelf.run(rumble.run(b[i]));
    sq[i] = v * v;
  }
  // A buffer shorter than 400 ms is measured over its whole length.
  const size_t win = std::min(b.size(), samples(0.4f));
  double sum = 0, best = 0;
  for (size_t i = 0; i < sq.size(); ++i) {
    sum += sq[i];
    if (i >= win) sum -= sq[i - win];
    best = std::max(best, sum);
  }
  // An empty buffer gives win 0, divided as 1; the mean of 0 is then floored at 1e-12, so the
  // result is -120 dB.
  double mean = best / std::max<size_t>(win, 1);
  return static_cast<float>(10 * std::log10(std::max(mean, 1e-12)));
}

void balance(buffer& b, float target_db, float ceiling) {
  remove_dc(b);
  // DC is taken out before measuring so that an offset adds no loudness. Measured -26 against a
  // target of -20 gives a gain of about 2.0.
  float gain = std::pow(10.0f, (target_db - loudness_db(b)) / 20);
  float p = peak(b) * gain;
  // The peak ceiling wins over the target: a peaky sound ends quieter than target_db.
  if (p > ceiling) gain *= ceiling / p;
  for (float& v : b) v *= gain;
}

void fade_ends(buffer& b, float in_seconds, float out_seconds) {
  size_t in = std::min(b.size(), samples(in_seconds)), out = std::min(b.size(), samples(out_seconds));
  // Both ramps are linear, starting from 0 at the first sample and ending at 0 at the last; a zero
  // length skips its loop, and ramps longer than the buffer are cut to it and overlap.
  for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace synth
