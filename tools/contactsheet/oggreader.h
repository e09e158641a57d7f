// Decodes an Ogg Vorbis file to floats with libvorbis itself, to measure what the game will play.
#pragma once

#include <string>
#include <vector>

struct decodedsound {
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;  // interleaved
  double seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0; }
};

// False when the file is missing or is not Ogg Vorbis.
bool readogg(const std::string& path, decodedsound& out);
