// Music and sample slots: pushing out, wrapping, missing files, bad slots, pause and output.
#include "platform/kx_fmod_sound.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audiomixer.h"
#include "support/oggtone.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace {

// A clock that moves only when the test moves it, in milliseconds.
class ManualClock : public platform::Clock {
 public:
  std::int64_t ticks() const override { return now; }
  std::int64_t ticksPerSecond() const override { return 1000; }
  std::int64_t now = 5000;
};

class SoundSlots : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new TempDir;
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(writeoggtone(track(i), 1.0f, 220.0f + 110.0f * i));
    }
    ASSERT_TRUE(writeoggtone(dir->file("beep.ogg"), 0.5f, 880.0f));
    writefile(dir->file("garbage.ogg"), "OggS but nothing that decodes");
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  static std::string track(int i) { return dir->file("track" + std::to_string(i) + ".ogg"); }
  static std::string beep() { return dir->file("beep.ogg"); }

  // A developer's machine must not beep through the tests.
  ScopedEnv silent{"SDL_AUDIODRIVER", "dummy"};
  static TempDir* dir;
};

TempDir* SoundSlots::dir = nullptr;

TEST_F(SoundSlots, FifthStreamPushesOutTheOldest) {
  kx_fmod_sound sound;
  for (int i = 0; i < 4; ++i) ASSERT_EQ(sound.loadmusic(track(i).c_str()), i);
  sound.playmusic(1);
  EXPECT_EQ(sound.loadmusic(track(4).c_str()), 3);
  // What was slot 1 is slot 0 now, and still the one that plays.
  EXPECT_TRUE(sound.musicplaying(0));
  for (int slot = 1; slot < 4; ++slot) EXPECT_FALSE(sound.musicplaying(slot)) << slot;
  // A sixth pushes out the next oldest, the same way.
  EXPECT_EQ(sound.loadmusic(track(0).c_str()), 3);
  EXPECT_FALSE(sound.musicplaying(0));
}

TEST_F(SoundSlots, PushedOutStreamIsClosedAndFallsSilent) {
  kx_fmod_sound sound;
  for (int i = 0; i < 4; ++i) ASSERT_EQ(sound.loadmusic(track(i).c_str()), i);
  sound.playmusic(0);
  ASSERT_TRUE(sound.musicplaying(0));
  ASSERT_EQ(sound.loadmusic(track(4).c_str()), 3);
  for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(sound.musicplaying(slot)) << slot;
}

TEST_F(SoundSlots, UnplayableMusicChangesNothing) {
  kx_fmod_sound sound;
  EXPECT_EQ(sound.loadmusic(dir->file("missing.ogg").c_str()), -1);
  EXPECT_EQ(sound.loadmusic(dir->file("garbage.ogg").c_str()), -1);
  EXPECT_EQ(sound.loadmusic(nullptr), -1);
  EXPECT_EQ(sound.loadmusic(track(0).c_str()), 0);
  EXPECT_EQ(sound.loadmusic(dir->file("missing.ogg").c_str()), -1);
  EXPECT_EQ(sound.loadmusic(track(1).c_str()), 1);
  sound.playmusic(-1);
  EXPECT_FALSE(sound.musicplaying(-1));
  EXPECT_FALSE(sound.musicplaying(0));
}

TEST_F(SoundSlots, SamplesWrapAfterThirtyTwo) {
  kx_fmod_sound sound;
  std::vector<int> slots;
  for (int i = 0; i < 33; ++i) {
    slots.push_back(sound.loadsample(beep().c_str()));
    if (i == 2) {
      EXPECT_EQ(sound.loadsample(dir->file("missing.ogg").c_str()), -1);
    }
  }
  for (int i = 0; i < 32; ++i) EXPECT_EQ(slots[i], i);
  EXPECT_EQ(slots[32], 0);
  EXPECT_EQ(sound.loadsample(beep().c_str()), 1);
  // The overwritten slots hold playable samples again.
  sound.playsample(0);
  sound.playsample(1);
  EXPECT_EQ(audiomixer::samplesplaying(), 2);
}

TEST_F(SoundSlots, SamplesOverlapAndStopTogetherWithTheMusic) {
  ManualClock clock;
  kx_fmod_sound sound(clock);
  ASSERT_EQ(sound.loadsample(beep().c_str()), 0);
  ASSERT_EQ(sound.loadsample(beep().c_str()), 1);
  ASSERT_EQ(sound.loadmusic(track(0).c_str()), 0);
  sound.playmusic(0);
  sound.playsample(0);
  clock.now += clock.ticksPerSecond() / 10;
  sound.playsample(0);
  sound.playsample(1);
  EXPECT_EQ(audiomixer::samplesplaying(), 3);
  sound.stopallsamples();
  EXPECT_EQ(audiomixer::samplesplaying(), 0);
  EXPECT_FALSE(sound.musicplaying(0));
  // The field's next frame starts the music again.
  sound.playmusic(0);
  EXPECT_TRUE(sound.musicplaying(0));
}

struct StartsCase {
  const char* what;
  std::vector<std::pair<int, int>> starts;  // milliseconds, slot
  int playing;
};

class SampleStarts : public SoundSlots, public ::testing::WithParamInterface<StartsCase> {};

// A zombie rain lands a dozen zombies within a frame or two: one start of
// the same sample stands for all of them.
TEST_P(SampleStarts, SameSampleStartsOnceWithinTheGap) {
  ManualClock clock;
  kx_fmod_sound sound(clock);
  ASSERT_EQ(sound.loadsample(beep().c_str()), 0);
  ASSERT_EQ(sound.loadsample(beep().c_str()), 1);
  const std::int64_t start = clock.now;
  for (auto [ms, slot] : GetParam().starts) {
    clock.now = start + ms;
    sound.playsample(slot);
  }
  EXPECT_EQ(audiomixer::samplesplaying(), GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(
    Gap, SampleStarts,
    ::testing::Values(
        StartsCase{"a dozen in one frame",
                   {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
                   1},
        StartsCase{"two frames apart", {{0, 0}, {33, 0}}, 1}, StartsCase{"just inside the gap", {{0, 0}, {49, 0}}, 1},
        StartsCase{"at the gap", {{0, 0}, {50, 0}}, 2},
        // The gap counts from the last start heard, not the last asked for.
        StartsCase{"one a frame", {{0, 0}, {17, 0}, {33, 0}, {50, 0}, {67, 0}, {83, 0}}, 2},
        StartsCase{"two samples at once", {{0, 0}, {0, 1}, {0, 0}, {0, 1}}, 2},
        StartsCase{"far apart", {{0, 0}, {100, 0}, {200, 0}}, 3}),
    [](const ::testing::TestParamInfo<StartsCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(SoundSlots, ASampleLoadedIntoASlotStartsAfresh) {
  ManualClock clock;
  kx_fmod_sound sound(clock);
  for (int i = 0; i < 32; ++i) ASSERT_EQ(sound.loadsample(beep().c_str()), i);
  sound.playsample(0);
  ASSERT_EQ(sound.loadsample(beep().c_str()), 0);
  sound.playsample(0);
  EXPECT_EQ(audiomixer::samplesplaying(), 1) << "the pushed-out sample stops; the new one plays";
  sound.playsample(0);
  EXPECT_EQ(audiomixer::samplesplaying(), 1);
}

TEST_F(SoundSlots, CallsOnBadOrEmptySlotsDoNothing) {
  kx_fmod_sound sound;
  ASSERT_EQ(sound.loadsample(beep().c_str()), 0);
  ASSERT_EQ(sound.loadmusic(track(0).c_str()), 0);
  for (int slot : {-1, 1, 31, 32, 1000}) sound.playsample(slot);
  EXPECT_EQ(audiomixer::samplesplaying(), 0);
  for (int slot : {-1, 1, 3, 4}) {
    sound.playmusic(slot);
    sound.switchmusicpause(slot);
    sound.mousicvolume(slot, 255);
    EXPECT_FALSE(sound.musicplaying(slot)) << slot;
  }
  EXPECT_FALSE(sound.musicplaying(0));
  // Calls on other slots leave the playing music alone.
  sound.playmusic(0);
  for (int slot : {-1, 1, 4}) {
    sound.stopmusic(slot);
    sound.switchmusicpause(slot);
  }
  EXPECT_TRUE(sound.musicplaying(0));
}

TEST_F(SoundSlots, PauseSwitchesBackAndForth) {
  kx_fmod_sound sound;
  ASSERT_EQ(sound.loadmusic(track(0).c_str()), 0);
  ASSERT_EQ(sound.loadmusic(track(1).c_str()), 1);

  // Music that was never started is not started by the switch.
  sound.switchmusicpause(0);
  EXPECT_FALSE(sound.musicplaying(0));

  sound.playmusic(0);
  sound.mousicvolume(0, 128);
  EXPECT_TRUE(sound.musicplaying(0));
  sound.switchmusicpause(0);
  // Paused music still counts as playing: the field's restart of stopped
  // music must leave it paused.
  EXPECT_TRUE(sound.musicplaying(0));
  // Switching another slot's track does not resume this one.
  sound.switchmusicpause(1);
  EXPECT_TRUE(sound.musicplaying(0));
  EXPECT_FALSE(sound.musicplaying(1));
  sound.switchmusicpause(0);
  EXPECT_TRUE(sound.musicplaying(0));

  sound.stopmusic(0);
  EXPECT_FALSE(sound.musicplaying(0));
  sound.switchmusicpause(0);
  EXPECT_FALSE(sound.musicplaying(0));
}

TEST_F(SoundSlots, MusicLoopsUntilStopped) {
  kx_fmod_sound sound;
  ASSERT_TRUE(writeoggtone(dir->file("short.ogg"), 0.05f));
  ASSERT_EQ(sound.loadmusic(dir->file("short.ogg").c_str()), 0);
  sound.playmusic(0);
  // Several times the track's length.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(sound.musicplaying(0));
}

TEST_F(SoundSlots, EveryNewGameOpensAndClosesTheMixerCleanly) {
  for (int game = 0; game < 20; ++game) {
    kx_fmod_sound sound;
    ASSERT_TRUE(audiomixer::isopen());
    ASSERT_EQ(sound.loadmusic(track(0).c_str()), 0);
    ASSERT_EQ(sound.loadsample(beep().c_str()), 0);
    sound.playmusic(0);
    sound.playsample(0);
    ASSERT_TRUE(sound.musicplaying(0));
  }
  EXPECT_FALSE(audiomixer::isopen());
}

// Reads 16-bit samples from what SDL's disk output wrote.
std::vector<std::int16_t> readpcm(const std::string& path) {
  std::string bytes = readfile(path);
  std::vector<std::int16_t> pcm(bytes.size() / 2);
  std::memcpy(pcm.data(), bytes.data(), pcm.size() * 2);
  return pcm;
}

int peak(const std::vector<std::int16_t>& pcm) {
  int top = 0;
  for (std::int16_t v : pcm) top = std::max(top, std::abs(static_cast<int>(v)));
  return top;
}

// Mixes for a while into a file and returns the loudest output sample.
int mixedpeak(const std::string& file, const std::string& output, bool play, int volume = 255) {
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv target("SDL_DISKAUDIOFILE", output.c_str());
  {
    kx_fmod_sound sound;
    EXPECT_STREQ(audiomixer::outputname(), "disk");
    EXPECT_EQ(sound.loadmusic(file.c_str()), 0);
    if (play) {
      // The volume first: the mixer may mix a chunk between two calls.
      sound.mousicvolume(0, volume);
      sound.playmusic(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  std::vector<std::int16_t> pcm = readpcm(output);
  EXPECT_GT(pcm.size(), 1000u) << "the disk output wrote next to nothing";
  return peak(pcm);
}

// Plays a file once as a sample into a file and returns the loudest output sample.
int samplepeak(const std::string& file, const std::string& output) {
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv target("SDL_DISKAUDIOFILE", output.c_str());
    kx_fmod_sound sound;
    EXPECT_EQ(sound.loadsample(file.c_str()), 0);
    sound.playsample(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return peak(readpcm(output));
}

TEST_F(SoundSlots, SoundReachesTheOutput) {
  const std::string out = dir->file("mixed.raw");
  // Amplitude 0.5 of full scale, give or take the codec.
  EXPECT_GT(mixedpeak(beep(), out, true), 8000);
  EXPECT_EQ(mixedpeak(beep(), out, false), 0);
  EXPECT_EQ(mixedpeak(beep(), out, true, 0), 0);
  int half = mixedpeak(beep(), out, true, 128);
  EXPECT_GT(half, 3000);
  EXPECT_LT(half, 12000);
}

// Game over pauses the music and the field restarts music that is not
// playing in the same frame: the pause must hold, silent, and resume later.
TEST_F(SoundSlots, PausedMusicIsSilentUntilResumed) {
  const std::string out = dir->file("paused.raw");
  std::vector<std::int16_t> pcm;
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv target("SDL_DISKAUDIOFILE", out.c_str());
    kx_fmod_sound sound;
    ASSERT_EQ(sound.loadmusic(beep().c_str()), 0);
    sound.playmusic(0);
    sound.switchmusicpause(0);
    if (!sound.musicplaying(0)) sound.playmusic(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pcm = readpcm(out);
    sound.switchmusicpause(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  // At most a chunk mixed before the pause; the rest of the first 300 ms is silence.
  ASSERT_GT(pcm.size(), 2u * 44100 / 10 * 2);
  const std::vector<std::int16_t> held(pcm.end() - 2 * 44100 / 10, pcm.end());
  EXPECT_EQ(peak(held), 0) << "paused music restarted";
  const std::vector<std::int16_t> all = readpcm(out);
  const std::vector<std::int16_t> resumed(all.begin() + static_cast<long>(pcm.size()), all.end());
  EXPECT_GT(peak(resumed), 8000) << "the music did not resume";
}

TEST_F(SoundSlots, SampleReachesTheOutput) { EXPECT_GT(samplepeak(beep(), dir->file("sample.raw")), 8000); }

TEST_F(SoundSlots, PlayersVolumesScaleMusicAndSamples) {
  const std::string out = dir->file("levels.raw");
  const int full = mixedpeak(beep(), out, true);
  audiomixer::setlevels(0.5f, 1.0f);
  const int halfmusic = mixedpeak(beep(), out, true);
  audiomixer::setlevels(1.0f, 0.3f);
  const int quietsample = samplepeak(beep(), out);
  audiomixer::setlevels(1.0f, 1.0f);
  EXPECT_NEAR(halfmusic, full / 2, full / 10);
  EXPECT_NEAR(quietsample, full * 3 / 10, full / 10);
}

}  // namespace
