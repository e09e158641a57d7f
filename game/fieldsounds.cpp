// The wells' shared mixer: the sample of every sound the rules report, and the music track.
#include "game/fieldsounds.h"

#include "platform/kx_fmod_sound.h"

namespace {

// The sample of every sound the rules report, in the order of fieldsound.
// A special cuts off whatever else is playing.
struct sample {
  fieldsound which;
  const char* file;
  bool cuts;
};
const sample samplefiles[FIELDSOUNDS] = {
    {fieldsound::cascade1, "snd/1.ogg", false},      {fieldsound::cascade2, "snd/2.ogg", false},
    {fieldsound::cascade3, "snd/3.ogg", false},      {fieldsound::cascade4, "snd/4.ogg", false},
    {fieldsound::cascade5, "snd/5.ogg", false},      {fieldsound::cascade6, "snd/6.ogg", false},
    {fieldsound::cascade7, "snd/7.ogg", false},      {fieldsound::cascade8, "snd/8.ogg", false},
    {fieldsound::fireball, "snd/ex1.ogg", true},     {fieldsound::zombiekill, "snd/ex2.ogg", true},
    {fieldsound::icing, "snd/ex3.ogg", true},        {fieldsound::pop, "snd/pop.ogg", false},
    {fieldsound::zombieland, "snd/wall.ogg", false}, {fieldsound::highscore, "snd/app.ogg", false},
    {fieldsound::land, "snd/set.ogg", false},        {fieldsound::alarm, "snd/alarm.ogg", false},
};

// The track's loudness in a game and in the tutorial, out of 255.
constexpr int GAMEMUSIC = 128;
constexpr int TUTORIALMUSIC = 60;

}  // namespace

fieldsounds::fieldsounds() : mixer(std::make_unique<kx_fmod_sound>()) {
  for (const sample& s : samplefiles) samples[static_cast<int>(s.which)] = mixer->loadsample(s.file);
  track = mixer->loadmusic("mus/track.ogg");
}

fieldsounds::~fieldsounds() = default;

void fieldsounds::play(fieldsound which) {
  const sample& s = samplefiles[static_cast<int>(which)];
  if (s.cuts) mixer->stopallsamples();
  mixer->playsample(samples[static_cast<int>(which)]);
}

void fieldsounds::startmusic(bool tutorial) {
  if (mixer->musicplaying(track)) return;
  // The volume before the start, so that no moment of the track plays too loud.
  mixer->mousicvolume(track, tutorial ? TUTORIALMUSIC : GAMEMUSIC);
  mixer->playmusic(track);
}

void fieldsounds::switchmusic() { mixer->switchmusicpause(track); }
