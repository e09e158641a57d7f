// Encodes float samples as an Ogg Vorbis file at 44.1 kHz.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace oggfile {
// Mono or stereo (right empty for mono); quality on libvorbis's -0.1..1 scale.
// The stream serial number is fixed, so the same samples always give the same bytes.
std::vector<unsigned char> encode(const synth::buffer& left, const synth::buffer& right, float quality);
void write(const std::string& path, const synth::buffer& mono, float quality);
void write(const std::string& path, const synth::stereo& music, float quality);
}  // namespace oggfile
