// The sound effects of the tree: snd/1.ogg to snd/8.ogg and the named samples, as mono samples.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace sounds {

struct effect {
  std::string name;  // file name under snd/
  synth::buffer samples;
};

// Every effect, synthesised and balanced for loudness.
std::vector<effect> all();
// Writes snd/*.ogg under root.
void write_all(const std::string& root);

}  // namespace sounds
