// The sound mixer the game plays music and samples through; silent when no device can be had.
#pragma once

#include <cstddef>

class audiomixer {
 public:
  // A music or sound file larger than this is not one of ours: it is refused unread.
  static constexpr std::size_t SOUNDLIMIT = std::size_t{64} << 20;  // bytes

  struct music;   // a music track, streamed while it plays from its file's bytes, held in memory
  struct sample;  // a short sound, decoded into memory

  // Starts the mixer with this many sample channels. Opens nest: only the
  // first starts the device and only the matching last close stops it. When
  // no real device opens, the mixer runs on SDL's dummy output instead; false
  // only when even that fails, and then every later call is a silent no-op.
  static bool open(int channels);
  static void close();
  static bool isopen();
  // Name of the output in use ("pulseaudio", "alsa", "dummy", "disk", ...), or "".
  static const char* outputname();

  // Null when the mixer is closed or the file cannot be read or decoded. Only a regular file
  // of at most SOUNDLIMIT bytes is read; anything else is named once on standard error.
  static music* loadmusic(const char* path);
  static void freemusic(music* track);
  // Plays from the start and loops until stopped; one track plays at a time,
  // so starting a track ends any other.
  static void playmusic(music* track);
  static void stopmusic(music* track);
  // Loudness from 0 (silent) to 1 (full); kept with the track, in force
  // whenever it plays.
  static void setmusicvolume(music* track, float volume);
  static void pausemusic(music* track);
  static void resumemusic(music* track);
  // Started and not stopped since: a paused track still counts as playing,
  // silent until it is resumed.
  static bool musicplaying(const music* track);
  static bool musicpaused(const music* track);

  static sample* loadsample(const char* path);
  // A sample still playing stops first.
  static void freesample(sample* sound);
  // Once, on a free channel, over whatever else plays; false when no channel is free.
  static bool playsample(sample* sound);
  // The player's volumes from 0 to 1, over every track's and sample's own;
  // kept across closes and opens of the mixer.
  static void setlevels(float musiclevel, float samplelevel);
  // Silences every sample and the music.
  static void stopall();
  static int samplesplaying();
};
