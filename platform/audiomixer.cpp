// The sound mixer on SDL2_mixer, with SDL's dummy output standing in for a missing device.
#include "platform/audiomixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "persist/datafile.h"

struct audiomixer::music {
  Mix_Music* mix = nullptr;
  float volume = 1.0f;
  std::string file;  // the bytes SDL_mixer streams from while the track lives
};

struct audiomixer::sample {
  Mix_Chunk* mix = nullptr;
};

namespace {

int opens = 0;         // nested opens still to be closed
bool running = false;  // a device (real or dummy) is open
int channelcount = 0;
audiomixer::music* current = nullptr;  // the track SDL_mixer's one music stream holds
float musiclevel = 1.0f;               // the player's volumes
float samplelevel = 1.0f;

int mixvolume(float level) { return static_cast<int>(std::lround(level * MIX_MAX_VOLUME)); }

bool startdevice(int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(channels);
  Mix_MasterVolume(mixvolume(samplelevel));
  return true;
}

void applyvolume(const audiomixer::music* track) { Mix_VolumeMusic(mixvolume(track->volume * musiclevel)); }

}  // namespace

bool audiomixer::open(int channels) {
  channels = std::max(channels, 1);
  if (opens++ > 0) {
    if (running && channels > channelcount) {
      Mix_AllocateChannels(channels);
      channelcount = channels;
    }
    return running;
  }
  Mix_Init(MIX_INIT_OGG);
  running = startdevice(channels);
  if (!running) {
    // Every new game opens the mixer again; the player hears of it once.
    static bool told = false;
    if (!told) {
      told = true;
      std::fprintf(stderr, "wobblix: no sound device could be opened (%s); the game runs silent\n", SDL_GetError());
    }
    // No usable sound device (a server without sound, a broken driver): the
    // game plays to SDL's dummy output rather than failing or going mute in
    // ways every caller would have to check.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    running = startdevice(channels);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  channelcount = running ? channels : 0;
  if (!running) Mix_Quit();
  return running;
}

void audiomixer::close() {
  if (opens == 0 || --opens > 0) return;
  if (running) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    Mix_Quit();
  }
  running = false;
  channelcount = 0;
  current = nullptr;
}

bool audiomixer::isopen() { return running; }

const char* audiomixer::outputname() {
  const char* name = running ? SDL_GetCurrentAudioDriver() : nullptr;
  return name ? name : "";
}

audiomixer::music* audiomixer::loadmusic(const char* path) {
  if (!running || path == nullptr) return nullptr;
  // Our own reader takes the file, so that a FIFO or a device in its place is refused, not waited on.
  auto track = std::make_unique<music>();
  if (datafile::load(path, SOUNDLIMIT, track->file) != datafile::outcome::open) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(track->file.data(), static_cast<int>(track->file.size()));
  if (source == nullptr) return nullptr;
  track->mix = Mix_LoadMUS_RW(source, 1);
  if (track->mix == nullptr) return nullptr;
  return track.release();
}

void audiomixer::freemusic(music* track) {
  if (track == nullptr) return;
  if (track == current) current = nullptr;
  Mix_FreeMusic(track->mix);  // halts it first if it plays
  delete track;
}

void audiomixer::playmusic(music* track) {
  if (!running || track == nullptr) return;
  Mix_HaltMusic();
  current = track;
  applyvolume(track);
  if (Mix_PlayMusic(track->mix, -1) != 0) return;
  // A pause left over from an earlier track must not hold this one.
  Mix_ResumeMusic();
}

void audiomixer::stopmusic(music* track) {
  if (!running || track == nullptr || track != current) return;
  Mix_HaltMusic();
}

void audiomixer::setmusicvolume(music* track, float volume) {
  if (track == nullptr) return;
  track->volume = std::clamp(volume, 0.0f, 1.0f);
  if (running && track == current) applyvolume(track);
}

void audiomixer::pausemusic(music* track) {
  if (musicplaying(track) && !musicpaused(track)) Mix_PauseMusic();
}

void audiomixer::resumemusic(music* track) {
  if (musicpaused(track)) Mix_ResumeMusic();
}

bool audiomixer::musicplaying(const music* track) {
  // A paused track still plays, as SDL_mixer counts it too: the field restarts
  // music that has stopped, and must not undo a pause (game over holds one).
  return running && track != nullptr && track == current && Mix_PlayingMusic() != 0;
}

bool audiomixer::musicpaused(const music* track) {
  return running && track != nullptr && track == current && Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0;
}

audiomixer::sample* audiomixer::loadsample(const char* path) {
  if (!running || path == nullptr) return nullptr;
  std::string file;
  if (datafile::load(path, SOUNDLIMIT, file) != datafile::outcome::open) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  if (source == nullptr) return nullptr;
  // A sample is decoded whole here; its file's bytes are no longer needed.
  Mix_Chunk* mix = Mix_LoadWAV_RW(source, 1);
  if (mix == nullptr) return nullptr;
  return new sample{mix};
}

void audiomixer::freesample(sample* sound) {
  if (sound == nullptr) return;
  Mix_FreeChunk(sound->mix);  // halts every channel still playing it
  delete sound;
}

bool audiomixer::playsample(sample* sound) {
  if (!running || sound == nullptr) return false;
  return Mix_PlayChannel(-1, sound->mix, 0) >= 0;
}

void audiomixer::setlevels(float music, float samples) {
  musiclevel = std::clamp(music, 0.0f, 1.0f);
  samplelevel = std::clamp(samples, 0.0f, 1.0f);
  if (!running) return;
  Mix_MasterVolume(mixvolume(samplelevel));
  if (current != nullptr) applyvolume(current);
}

void audiomixer::stopall() {
  if (!running) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

int audiomixer::samplesplaying() { return running ? Mix_Playing(-1) : 0; }
