// Builds throwers from preset and key files, runs and draws them, and removes those whose time is up.
#pragma once

#include <memory>

#include "engine/kx_2d_contextlink.h"
#include "particles/kx_2d_particlethrower.h"
#include "particles/kx_2d_presetfiles.h"

class kx_2d_particlemanager {
 public:
  static constexpr int MAXENGINES = 64;  // slots; at most 63 are used

  // Its throwers load their pictures into and draw through context; without one, through the
  // current window's (see kx_2d_contextlink), as do the boxes that report a failure.
  explicit kx_2d_particlemanager(kx_2d_contextlink context = {}) : context(context) {}
  ~kx_2d_particlemanager() = default;
  kx_2d_particlemanager(const kx_2d_particlemanager&) = delete;
  kx_2d_particlemanager& operator=(const kx_2d_particlemanager&) = delete;

  // Makes one thrower per key file the preset lists, all at (x, y), and
  // starts them. The preset and its key files are read (and, by a portable
  // copy, written back in normalised form) at their first use, then kept
  // until forgetpresets.
  // duration: speed units each thrower
  // lives, 0 for ever. r, g, b, a between 0 and 1 replace the key files'
  // colour (outside, e.g. -1, keep it). amount: the effect level, 0 to 2.
  // The slot of the last thrower made (not stable: earlier timed throwers
  // expire), or -1 after a failure, which a message box reports.
  int load(const char* file, const int& x, const int& y, const float& duration, const float& r, const float& g,
           const float& b, const float& a, const int& delay, const int& amount);
  // Advances and draws every thrower; removes the timed ones whose time is up.
  void draw(const int& ox, const int& oy, const float& sf);
  void rotate(int slot, const float& angle);
  void unloadall();
  // The preset and key files are read afresh at their next use (a new game).
  void forgetpresets();
  // Preset and key files read so far.
  int presetfilesread() const { return presetfiles.filesread(); }
  // After the GL context was re-created: every thrower loads its picture again.
  void reloadtextures();
  int getenginecount() const { return enginecount; }
  const kx_2d_particlethrower& getengine(int slot) const { return *engines[slot]; }
  float getlifetime(int slot) const { return lifetimes[slot]; }
  bool isendless(int slot) const { return endless[slot]; }

 private:
  void remove(int slot);

  kx_2d_contextlink context;
  std::unique_ptr<kx_2d_particlethrower> engines[MAXENGINES];
  float lifetimes[MAXENGINES] = {};
  bool endless[MAXENGINES] = {};
  int enginecount = 0;
  kx_2d_presetfiles presetfiles;
};
