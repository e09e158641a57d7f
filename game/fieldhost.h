// The one question the rules ask whoever shows them: are effects still running?
#pragma once

class fieldhost {
 public:
  virtual ~fieldhost() = default;
  // While an effect runs the field holds its clearing and its gravity, so
  // that a burst is seen before the blobs above it fall.
  virtual bool effectsrunning() const = 0;
};
