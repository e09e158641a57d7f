// The mixer without a usable sound device, and nested opens.
#include "platform/audiomixer.h"

#include <gtest/gtest.h>

#include "support/oggtone.h"
#include "support/scopedenv.h"
#include "support/tempdir.h"

namespace {

TEST(AudioMixer, WithoutADeviceItPlaysSilently) {
  TempDir dir;
  ASSERT_TRUE(writeoggtone(dir.file("tone.ogg"), 0.2f));
  ScopedEnv broken("SDL_AUDIODRIVER", "no-such-sound-system");
  ASSERT_TRUE(audiomixer::open(32));
  EXPECT_STREQ(audiomixer::outputname(), "dummy");
  audiomixer::sample* tone = audiomixer::loadsample(dir.file("tone.ogg").c_str());
  ASSERT_NE(tone, nullptr);
  EXPECT_TRUE(audiomixer::playsample(tone));
  audiomixer::freesample(tone);
  audiomixer::close();
  EXPECT_FALSE(audiomixer::isopen());
  // The broken setting is tried afresh next time, not remembered as dummy.
  ScopedEnv disk("SDL_AUDIODRIVER", "disk");
  ScopedEnv output("SDL_DISKAUDIOFILE", dir.file("out.raw").c_str());
  ASSERT_TRUE(audiomixer::open(32));
  EXPECT_STREQ(audiomixer::outputname(), "disk");
  audiomixer::close();
}

TEST(AudioMixer, NestedOpensShareOneDevice) {
  TempDir dir;
  ASSERT_TRUE(writeoggtone(dir.file("tone.ogg"), 0.2f));
  ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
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
