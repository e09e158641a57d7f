// Sound synthesis building blocks: oscillators, envelopes, filters, reverb and level measures.
#pragma once

#include <cstdint>
#include <vector>

#include "shapes.h"

namespace synth {

inline constexpr int rate = 44100;
using buffer = std::vector<float>;

struct stereo {
  buffer left, right;
  explicit stereo(size_t n = 0) : left(n), right(n) {}
  size_t size() const { return left.size(); }
};

inline float note_hz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }
inline size_t samples(float seconds) { return static_cast<size_t>(seconds * rate + 0.5f); }

// Band-limited waveforms (polyBLEP) driven by a phase in cycles.
class oscillator {
 public:
  enum shape { sine, triangle, saw, square };
  explicit oscillator(shape s = sine, float pulse = 0.5f) : kind(s), width(pulse) {}
  // One sample at the given frequency.
  float next(float hz);
  void reset(float at = 0) { phase = at; }

 private:
  shape kind;
  float width;
  float phase = 0;
  float tri = 0;  // leaky integrator state for the triangle
};

// Attack, decay to a sustain level, release after the gate: all times in seconds.
struct adsr {
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.2f;
  float at(float t, float gate) const;
};

// Robert Bristow-Johnson's biquads.
class biquad {
 public:
  static biquad lowpass(float hz, float q = 0.707f);
  static biquad highpass(float hz, float q = 0.707f);
  static biquad bandpass(float hz, float q);
  static biquad peak(float hz, float q, float gain_db);
  float run(float x);
  // Retunes a low-pass in place, keeping its state (for sweeps).
  void set_lowpass(float hz, float q = 0.707f);

 private:
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float z1 = 0, z2 = 0;
};

// A stereo room: parallel damped combs into series all-passes, slightly different per side.
class reverb {
 public:
  reverb(float room = 0.8f, float damp = 0.3f);
  void run(float in, float& left, float& right);

 private:
  struct comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0;
  };
  struct allpass {
    std::vector<float> line;
    size_t pos = 0;
  };
  std::vector<comb> combs[2];
  std::vector<allpass> passes[2];
  float feedback, damping;
};

// Deterministic white noise in -1..1.
class noise {
 public:
  explicit noise(std::uint64_t seed) : gen(seed) {}
  float next() { return gen.uniform() * 2 - 1; }

 private:
  shapes::rng gen;
};

// Adds src into dst starting at the given second, growing dst when needed.
void mix_into(buffer& dst, const buffer& src, float at_seconds, float gain = 1);
// A struck bell or mallet: FM whose modulation dies away faster than the tone; silent at its end.
buffer fm_bell(float hz, float seconds, float index, float ratio = 2.0f, float decay = 0.35f);
// A sine gliding from f0 towards f1 (time constant glide), decaying; the body of pops, thuds, kicks.
buffer glide(float f0, float f1, float glide_seconds, float decay, float seconds);
// Mono through the stereo room, folded back to mono, mixed with the dry sound.
buffer with_room(const buffer& dry, float wet, float tail_seconds, float room = 0.75f);

// A first-order high-pass at hz: removes the offset that notes starting at a waveform's low
// point leave behind. Linear, so a loop folded after it stays exact.
void remove_dc(buffer& b, float hz = 20.0f);

// Peak of the absolute value.
float peak(const buffer& b);
// Loudness as the mean square of the loudest 400 ms, after a gentle treble lift
// (the ear's extra sensitivity above 1 kHz), in dB.
float loudness_db(const buffer& b);
// Scales to the target loudness, but never so far that the peak passes the ceiling.
void balance(buffer& b, float target_db, float ceiling);
// Short fades at both ends so nothing starts or stops with a click.
void fade_ends(buffer& b, float in_seconds, float out_seconds);

}  // namespace synth
