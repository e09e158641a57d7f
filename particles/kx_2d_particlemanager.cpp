// Throwers made from presets and their key files, expiry of timed throwers, the 63-thrower limit.
#include "particles/kx_2d_particlemanager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/kx_2d_context.h"
#include "particles/presetpaths.h"
#include "platform/windowsystem.h"

namespace {

// 63, because the loop in load adds only while fewer than 63 are in use, so slot 63 stays empty.
constexpr int kMaxInUse = kx_2d_particlemanager::MAXENGINES - 1;
using Writeback = kx_2d_presetfiles::Writeback;

void report(platform::WindowSystem& boxes, const char* format, const std::string& name, const char* caption) {
  const std::string text = format + name;
  boxes.messagebox(text.c_str(), caption, platform::BoxButtons::ok, platform::BoxIcon::none, platform::BoxAnswer::ok);
}

using presetpaths::insidegamefolder;
using presetpaths::pathof;

// An override in [0, 1] wins: -1 keeps a file's 0.8, while 0.5 replaces it.
float colour(float fromfile, const float& override) { return override < 0 || override > 1 ? fromfile : override; }

}  // namespace

int kx_2d_particlemanager::load(const char* file, const int& x, const int& y, const float& duration, const float& r,
                                const float& g, const float& b, const float& a, const int& delay, const int& amount) {
  if (enginecount > kMaxInUse) return -1;
  const std::string presetname = file ? file : "";
  const kx_2d_presetfiles::Preset& preset = presetfiles.preset(pathof(presetname));
  // The preset's own write-back outcome decides last: a read-only preset never complains,
  // one that cannot be written at all always does.
  auto finish = [&](int result) {
    switch (preset.writeback) {
      case Writeback::written: return result;
      case Writeback::readonly: return enginecount - 1;
      case Writeback::failed: break;
    }
    report(context.get().windowsystem(), "Error loading Particle-Preset: ", presetname, "load preset");
    return -1;
  };
  const int names = static_cast<int>(preset.keyfiles.size());
  // The loop is bounded by the preset's count, the names it kept and the free slots: a preset of 5
  // files with 61 throwers running makes only 2.
  for (int n = 1; n <= preset.files && n <= names && enginecount < kMaxInUse; ++n) {
    const std::string& keyname = preset.keyfiles[n - 1];
    const std::string keypath = pathof(keyname);
    if (!insidegamefolder(keypath)) {
      report(context.get().windowsystem(), "Error loading Particle-Preset: ", keyname, "load file");
      return finish(-1);
    }
    const kx_2d_presetfiles::Keys& keys = presetfiles.keys(keypath);
    const std::string tex = pathof(keys.tex);
    auto thrower = std::make_unique<kx_2d_particlethrower>(context);
    const bool made = thrower->init(tex.c_str(), x, y, keys.startlife, keys.speed, keys.degrees, keys.grav_degrees,
                                    keys.spawnrate, keys.faderate, keys.growrate, keys.rotatingspeed, keys.startsize,
                                    colour(keys.r, r), colour(keys.g, g), colour(keys.b, b), colour(keys.a, a),
                                    keys.vari_start, keys.vari_dir, delay, keys.numparticles, amount);
    if (made) {
      engines[enginecount] = std::move(thrower);
      // Duration 0 marks the thrower endless, and draw never counts its time down.
      endless[enginecount] = (duration == 0);
      lifetimes[enginecount] = duration;
      engines[enginecount]->start();
      ++enginecount;
    } else {
      // A thrower whose init failed is reported and dropped; the loop goes on to the next key file
      // unless the lines below end it.
      report(context.get().windowsystem(), "Error loading Particle-Preset: ", presetname, "load preset");
    }
    // A key file that was read but cannot be tidied (an installed, read-only
    // game) is no reason for a box at every burst; its thrower stays either way.
    if (keys.writeback == Writeback::failed) {
      report(context.get().windowsystem(), "Error loading Particle-Preset: ", keyname, "load file");
      return finish(-1);
    }
    // This ends the load only for a failed thrower whose key file was written; with a read-only
    // key file the next key file is tried.
    if (!made && keys.writeback == Writeback::written) return finish(-1);
  }
  // The last used slot, or -1 when no thrower exists.
  return finish(enginecount - 1);
}

void kx_2d_particlemanager::forgetpresets() { presetfiles.forget(); }

void kx_2d_particlemanager::remove(int slot) {
  engines[slot]->stop();
  // Later throwers move down together with their time and flag.
  std::move(engines + slot + 1, engines + enginecount, engines + slot);
  std::move(lifetimes + slot + 1, lifetimes + enginecount, lifetimes + slot);
  std::move(endless + slot + 1, endless + enginecount, endless + slot);
  --enginecount;
  // When slot was the last, nothing moved and this destroys the removed thrower; otherwise moving
  // onto slot destroyed it and this tail pointer is already empty.
  engines[enginecount].reset();
}

void kx_2d_particlemanager::draw(const int& ox, const int& oy, const float& sf) {
  int slot = 0;
  while (slot < enginecount) {
    // Each thrower ticks and draws before its time is taken off: with 10 units left and sf 4 it
    // draws on three frames, then goes at -2.
    engines[slot]->tick(ox, oy, sf);
    if (!endless[slot]) {
      lifetimes[slot] -= sf;
      if (lifetimes[slot] <= 0) {
        remove(slot);
        continue;  // the next thrower has moved into this slot
      }
    }
    ++slot;
  }
}

void kx_2d_particlemanager::rotate(int slot, const float& angle) {
  if (slot >= 0 && slot < enginecount) engines[slot]->rotate(angle);
}

void kx_2d_particlemanager::unloadall() {
  // Destroying each thrower gives its picture back; lifetimes and flags are left, as load
  // overwrites them.
  for (int slot = 0; slot < enginecount; ++slot) engines[slot].reset();
  enginecount = 0;
}

void kx_2d_particlemanager::reloadtextures() {
  for (int slot = 0; slot < enginecount; ++slot) engines[slot]->reloadtexture();
}
