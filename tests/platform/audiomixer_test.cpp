// The mixer without a usable sound device, and nested opens.
#include "platform/audiomixer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/oggtone.h"
#include "support/tempdir.h"

namespace {

class DriverEnv {
 public:
  explicit DriverEnv(const char* value) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved = old;
    setenv("SDL_AUDIODRIVER", value, 1);
  }
  ~DriverEnv() {
    if (saved.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    }
  }

 private:
  std::string saved;
};

TEST(AudioMixer, WithoutADeviceItPlaysSilently) {
  TempDir dir;
  ASSERT_TRUE(writeoggtone(dir.file("tone.ogg"), 0.2f));
  DriverEnv broken("no-such-sound-system");
  ASSERT_TRUE(audiomixer::open(32));
  EXPECT_STREQ(audiomixer::outputname(), "dummy");
  audiomixer::sample* tone = audiomixer::loadsample(dir.file("tone.ogg").c_str());
  ASSERT_NE(tone, nullptr);
  EXPECT_TRUE(audiomixer::playsample(tone));
  audiomixer::freesample(tone);
  audiomixer::close();
  EXPECT_FALSE(audiomixer::isopen());
  // The broken setting is tried afresh next time, not remembered as dummy.
  DriverEnv disk("disk");
  setenv("SDL_DISKAUDIOFILE", dir.file("out.raw").c_str(), 1);
  ASSERT_TRUE(audiomixer::open(32));
  EXPECT_STREQ(audiomixer::outputname(), "disk");
  audiomixer::close();
  unsetenv("SDL_DISKAUDIOFILE");
}

TEST(AudioMixer, NestedOpensShareOneDevice) {
  TempDir dir;
  ASSERT_TRUE(writeoggtone(dir.file("tone.ogg"), 0.2f));
  DriverEnv dummy("dummy");
  ASSERT_TRUE(audiomixer::open(8));
  ASSERT_TRUE(audiomixer::open(32));
  audiomixer::music* track = audiomixer::loadmusic(dir.file("tone.ogg").c_str());
  ASSERT_NE(track, nullptr);
  audiomixer::playmusic(track);
  // The larger channel count of the two is in force.
  audiomixer::sample* tone = audiomixer::loadsample(dir.file("tone.ogg").c_str());
  for (int i = 0; i < 32; ++i) EXPECT_TRUE(audiomixer::playsample(tone)) << i;
  EXPECT_FALSE(audiomixer::playsample(tone)) << "only 32 channels";
  audiomixer::close();
  EXPECT_TRUE(audiomixer::isopen());
  EXPECT_TRUE(audiomixer::musicplaying(track));
  audiomixer::freesample(tone);
  audiomixer::freemusic(track);
  audiomixer::close();
  EXPECT_FALSE(audiomixer::isopen());
  // Closing more often than opening is harmless.
  audiomixer::close();
  EXPECT_EQ(audiomixer::loadmusic(dir.file("tone.ogg").c_str()), nullptr);
}

}  // namespace
