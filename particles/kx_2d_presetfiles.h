// Preset and key files of particle effects, each read and written back once, then served from memory.
#pragma once

#include <map>
#include <string>
#include <vector>

// Effects start at every burst during play; reading, normalising and writing their files back
// each time cost most of a frame step. The files change only between games (by hand), so
// their owner forgets them at a new game and the next use reads them afresh.
class kx_2d_presetfiles {
 public:
  // How writing the file back in normal form went when it was read.
  enum class Writeback {
    written,   // or already in normal form
    readonly,  // read, but cannot be written (an installed game): no reason to complain
    failed,    // cannot be written, and not a readable file either
  };

  struct Preset {
    int files = 0;
    // The names of key files 1, 2, ...: at most one per thrower slot a manager has.
    std::vector<std::string> keyfiles;
    Writeback writeback = Writeback::written;
  };

  // A thrower's parameters, with the defaults for missing keys.
  struct Keys {
    float speed = 1.0f;
    float degrees = 0.0f;
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    float grav_degrees = 0.0f;
    float vari_dir = 0.0f;
    float vari_start = 0.0f;
    float faderate = 0.0f;
    float growrate = 0.0f;
    float rotatingspeed = 0.0f;
    float startsize = 2.0f;
    int spawnrate = 200;
    int startlife = 500;
    int numparticles = 0;
    std::string tex = "notex";
    Writeback writeback = Writeback::written;
  };

  // Whether files read are written back in normal form. A portable copy
  // tidies its own files; an installed game leaves its data folder as it is,
  // whoever owns it.
  enum class Tidying { rewrite, leave };
  // What readers made from now on do; the game sets it once at start.
  static void setdefaulttidying(Tidying tidying);
  static Tidying defaulttidying();

  explicit kx_2d_presetfiles(Tidying tidying = defaulttidying()) : tidying(tidying) {}

  // At most this many key-file names are kept.
  static constexpr int MAXKEYFILES = 63;

  // Read (and written back) at the first call for a path; later calls give what was read.
  const Preset& preset(const std::string& path);
  const Keys& keys(const std::string& path);
  // Everything is read afresh at its next use.
  void forget();
  // Files read since construction or the last forget.
  int filesread() const { return reads; }

 private:
  std::map<std::string, Preset> presets;
  std::map<std::string, Keys> keysets;
  int reads = 0;
  Tidying tidying;
};
