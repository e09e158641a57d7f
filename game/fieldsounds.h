// The wells' samples and music: one mixer for every well on the screen, each sample loaded once.
#pragma once

#include <memory>

#include "game/fieldobserver.h"

class kx_fmod_sound;

// Wells that share one keep the mixer's rule that a sample started again
// within its gap is started once, across both wells, so two wells clearing
// in the same frame never stack the same sample.
class fieldsounds {
 public:
  fieldsounds();
  ~fieldsounds();
  fieldsounds(const fieldsounds&) = delete;
  fieldsounds& operator=(const fieldsounds&) = delete;

  // Once; a special's sample cuts off whatever else is playing.
  void play(fieldsound which);
  // Starts the track unless it plays (or is paused), at the game's or the quieter tutorial volume.
  void startmusic(bool tutorial);
  // Pauses the track if it plays, resumes it if it is paused.
  void switchmusic();

 private:
  std::unique_ptr<kx_fmod_sound> mixer;
  int samples[FIELDSOUNDS];
  int track = -1;
};
