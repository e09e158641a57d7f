// Decodes every Ogg file of the tree and reports its length, peak and RMS level.
#include "soundlist.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "oggreader.h"

namespace soundlist {

bool write(const std::string& root, const std::string& txt) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const char* dir : {"snd", "mus"})
    for (const auto& e : fs::directory_iterator(root + "/" + dir))
      if (e.path().extension() == ".ogg") files.push_back(std::string(dir) + "/" + e.path().filename().string());
  std::sort(files.begin(), files.end());
  std::ofstream out(txt);
  bool ok = true;
  char line[200];
  std::snprintf(line, sizeof line, "%-16s %4s %6s %9s %9s %9s\n", "file", "ch", "Hz", "seconds", "peak dB", "RMS dB");
  out << line;
  std::fputs(line, stdout);
  for (const auto& f : files) {
    decodedsound s;
    if (!readogg(root + "/" + f, s)) {
      std::fprintf(stderr, "cannot decode %s\n", f.c_str());
      ok = false;
      continue;
    }
    float peak = 0;
    double sum = 0;
    for (float v : s.samples) {
      peak = std::max(peak, std::fabs(v));
      sum += double(v) * v;
    }
    double rms = std::sqrt(sum / std::max<size_t>(1, s.samples.size()));
    std::string faults;
    if (peak >= 1.0f) faults += "  CLIPS";
    // Samples sound over each other and the music: each keeps 8 dB of room, give or take the
    // encoder's overshoot.
    if (f.rfind("snd/", 0) == 0 && peak > 0.45f) faults += "  NO HEADROOM";
    if (s.rate != 44100) faults += "  NOT 44.1 kHz";
    if (f.rfind("mus/", 0) == 0) {
      if (s.seconds() < 90) faults += "  SHORTER THAN 90 s";
      // Where the music loops, the step from its last sample to its first must be no larger
      // than the steps inside it, or the loop clicks.
      const size_t ch = static_cast<size_t>(s.channels), n = s.samples.size() / ch;
      for (size_t c = 0; c < ch && n > 1; ++c) {
        float inside = 0;
        for (size_t i = 1; i < n; ++i)
          inside = std::max(inside, std::fabs(s.samples[i * ch + c] - s.samples[(i - 1) * ch + c]));
        float seam = std::fabs(s.samples[c] - s.samples[(n - 1) * ch + c]);
        if (seam > inside) faults += "  CLICKS WHERE IT LOOPS";
      }
    }
    ok = ok && faults.empty();
    std::snprintf(line, sizeof line, "%-16s %4d %6ld %9.3f %9.2f %9.2f%s\n", f.c_str(), s.channels, s.rate, s.seconds(),
                  20 * std::log10(std::max(peak, 1e-9f)), 20 * std::log10(std::max(rms, 1e-9)), faults.c_str());
    out << line;
    std::fputs(line, stdout);
  }
  return ok && static_cast<bool>(out);
}

}  // namespace soundlist
