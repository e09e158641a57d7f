// mus/track.ogg: the game's music, a looping tune of melody, chords, bass and drums.
#pragma once

#include <string>

#include "synth.h"

namespace music {
// The whole loop, stereo; the last sample runs straight on into the first.
synth::stereo track();
// Writes mus/track.ogg under root.
void write(const std::string& root);
}  // namespace music
