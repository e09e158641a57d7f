// Slot bookkeeping for music and samples over the platform's mixer.
#include "platform/kx_fmod_sound.h"

#include <algorithm>
#include <string>

#include "services/kx_warnonce.h"

kx_fmod_sound::kx_fmod_sound(const platform::Clock& clock) : clock(clock) { audiomixer::open(MAXSAMPLES); }

kx_fmod_sound::~kx_fmod_sound() {
  for (audiomixer::music* track : streams) audiomixer::freemusic(track);
  for (audiomixer::sample* sound : samples) audiomixer::freesample(sound);
  audiomixer::close();
}

int kx_fmod_sound::loadmusic(const char* file) {
  audiomixer::music* track = audiomixer::loadmusic(file);
  if (track == nullptr) {
    // The game goes on without it, but the player may wonder why it is quiet.
    if (audiomixer::isopen()) kx_warnonce::say(std::string("cannot load the music ") + (file ? file : ""));
    return -1;
  }
  if (streamcount == MAXSTREAMS) {
    audiomixer::freemusic(streams[0]);
    std::move(streams + 1, streams + MAXSTREAMS, streams);
    streams[MAXSTREAMS - 1] = nullptr;
    streamcount = MAXSTREAMS - 1;
  }
  streams[streamcount] = track;
  return streamcount++;
}

int kx_fmod_sound::loadsample(const char* file) {
  audiomixer::sample* sound = audiomixer::loadsample(file);
  if (sound == nullptr) {
    if (audiomixer::isopen()) kx_warnonce::say(std::string("cannot load the sound ") + (file ? file : ""));
    return -1;
  }
  if (samplecount == MAXSAMPLES) samplecount = 0;
  // The sample pushed out goes now rather than piling up until the end.
  audiomixer::freesample(samples[samplecount]);
  samples[samplecount] = sound;
  laststart[samplecount].reset();
  return samplecount++;
}

audiomixer::music* kx_fmod_sound::stream(int slot) const {
  if (slot < 0 || slot >= MAXSTREAMS) return nullptr;
  return streams[slot];
}

void kx_fmod_sound::playmusic(int slot) {
  if (audiomixer::music* track = stream(slot)) audiomixer::playmusic(track);
}

void kx_fmod_sound::stopmusic(int slot) {
  if (audiomixer::music* track = stream(slot)) audiomixer::stopmusic(track);
}

void kx_fmod_sound::mousicvolume(int slot, int volume) {
  if (audiomixer::music* track = stream(slot)) {
    audiomixer::setmusicvolume(track, std::clamp(volume, 0, 255) / 255.0f);
  }
}

void kx_fmod_sound::switchmusicpause(int slot) {
  audiomixer::music* track = stream(slot);
  if (track == nullptr) return;
  if (audiomixer::musicpaused(track)) {
    audiomixer::resumemusic(track);
  } else {
    audiomixer::pausemusic(track);
  }
}

bool kx_fmod_sound::musicplaying(int slot) const { return audiomixer::musicplaying(stream(slot)); }

void kx_fmod_sound::playsample(int slot) {
  if (slot < 0 || slot >= MAXSAMPLES || samples[slot] == nullptr) return;
  // A zombie rain lands a dozen zombies within a frame or two: the same
  // waveform stacked on itself is louder by the count and clips, and sounds
  // no different from one start.
  const std::int64_t now = clock.ticks();
  const auto gap = static_cast<std::int64_t>(SAMPLEGAP * static_cast<double>(clock.ticksPerSecond()));
  if (laststart[slot] && now - *laststart[slot] < gap) return;
  laststart[slot] = now;
  audiomixer::playsample(samples[slot]);
}

void kx_fmod_sound::stopallsamples() { audiomixer::stopall(); }
