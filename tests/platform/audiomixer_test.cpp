// The mixer without a usable sound device, and nested opens.
#include "platform/audiomixer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/inchild.h"
#include "support/oggtone.h"
#include "support/scopedenv.h"
#include "support/strangefile.h"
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

// A FIFO, a link to /dev/zero or a file over the limit (a real tone, then zeros, sparse) in
// place of a music or sound file: nothing loads, at once, and the file is named. Run in a
// child: the fault this guards against blocks for ever or eats all memory.
class StrangeSoundFile : public ::testing::TestWithParam<StrangeFile> {};

TEST_P(StrangeSoundFile, LoadsNothingAtOnce) {
  TempDir dir;
  ASSERT_TRUE(writeoggtone(dir.file("tone.ogg"), 0.2f));
  const std::string path = dir.file("track.ogg");
  GetParam().make(path, readfile(dir.file("tone.ogg")), audiomixer::SOUNDLIMIT + 1);
  const std::string named = path + " " + GetParam().why();
  ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
  EXPECT_EQ(inchild([&] {
              if (!audiomixer::open(8)) return false;
              testing::internal::CaptureStderr();
              audiomixer::music* track = audiomixer::loadmusic(path.c_str());
              audiomixer::sample* sound = audiomixer::loadsample(path.c_str());
              const std::string said = testing::internal::GetCapturedStderr();
              const bool refused = track == nullptr && sound == nullptr;
              if (!refused) std::fprintf(stderr, "loaded: music %d, sample %d\n", track != nullptr, sound != nullptr);
              if (said.find(named) == std::string::npos) std::fprintf(stderr, "not named: %s\n", said.c_str());
              audiomixer::freemusic(track);
              audiomixer::freesample(sound);
              audiomixer::close();
              return refused && said.find(named) != std::string::npos;
            }),
            "passed");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StrangeSoundFile, ::testing::ValuesIn(strangefiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Music plays from the loader's own copy of the file: replacing the file under a loaded track
// changes nothing.
TEST(AudioMixer, MusicPlaysFromItsOwnCopyOfTheFile) {
  TempDir dir;
  const std::string path = dir.file("track.ogg");
  ASSERT_TRUE(writeoggtone(path, 0.5f));
  ScopedEnv dummy("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(audiomixer::open(8));
  audiomixer::music* track = audiomixer::loadmusic(path.c_str());
  ASSERT_NE(track, nullptr);
  writefile(path, std::string(4096, 'x'));
  audiomixer::playmusic(track);
  EXPECT_TRUE(audiomixer::musicplaying(track));
  audiomixer::freemusic(track);
  audiomixer::close();
}

}  // namespace
