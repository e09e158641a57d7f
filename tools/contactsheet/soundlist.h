// The listing of every sound of the tree: length, peak and loudness as the game will decode them.
#pragma once

#include <string>

namespace soundlist {
// Writes the listing of snd/*.ogg and mus/*.ogg under root to the text file and to standard
// output; false when a file cannot be decoded, is not at 44.1 kHz, clips, or when the music is
// shorter than 90 s or jumps where it loops.
bool write(const std::string& root, const std::string& txt);
}  // namespace soundlist
