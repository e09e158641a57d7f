// Writes small Ogg Vorbis files for the sound tests.
#pragma once

#include <string>

// A mono sine tone; false when the file cannot be written.
bool writeoggtone(const std::string& path, float seconds, float frequency = 440.0f, float amplitude = 0.5f,
                  int rate = 22050);
