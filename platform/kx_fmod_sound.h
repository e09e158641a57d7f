// Music and sound samples by slot number; a missing file or device means silence, never failure.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/audiomixer.h"
#include "platform/clock.h"

class kx_fmod_sound {
 public:
  static constexpr int MAXSTREAMS = 4;
  static constexpr int MAXSAMPLES = 32;
  // Starts of one sample closer together than this are one start.
  static constexpr double SAMPLEGAP = 0.05;  // seconds

  // Starts the mixer (32 sample channels); ends it with the last sound object.
  // The clock spaces the starts of each sample.
  explicit kx_fmod_sound(const platform::Clock& clock = platform::Clock::system());
  ~kx_fmod_sound();
  kx_fmod_sound(const kx_fmod_sound&) = delete;
  kx_fmod_sound& operator=(const kx_fmod_sound&) = delete;

  // The music slot (0 to 3), or -1 when the file cannot be played. A fifth
  // track pushes out the oldest: every slot moves down by one.
  int loadmusic(const char* file);
  // The sample slot (0 to 31), or -1; after slot 31 loads start again at 0.
  int loadsample(const char* file);

  // Every call below does nothing for a slot out of range or empty.
  // Plays from the start, looping until stopped.
  void playmusic(int slot);
  void stopmusic(int slot);
  // Loudness from 0 (silent) to 255 (full).
  void mousicvolume(int slot, int volume);
  // Pauses the track if it plays, resumes it if it is paused.
  void switchmusicpause(int slot);
  // Whether the track was started and not stopped since; a paused track
  // counts, so that restarting stopped music leaves a pause alone.
  bool musicplaying(int slot) const;
  // Once, overlapping whatever else plays; but a sample started again
  // within SAMPLEGAP of its last start is not started twice.
  void playsample(int slot);
  // Silences every sample, and the music with them.
  void stopallsamples();

 private:
  audiomixer::music* stream(int slot) const;

  audiomixer::music* streams[MAXSTREAMS] = {};
  audiomixer::sample* samples[MAXSAMPLES] = {};
  std::optional<std::int64_t> laststart[MAXSAMPLES];  // clock ticks
  const platform::Clock& clock;
  int streamcount = 0;
  int samplecount = 0;
};
