/*
 * Checks that audio channels report the same playing state whether or not a sound device could be
 * opened. A looped and muted channel still counts as playing, and giving the music another clip
 * stops it without touching the effect.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Paths.h"
#include "engine/services/Audio.h"

namespace varnok {
namespace {

TEST(Audio, ChannelsBehaveAlikeWithAndWithoutADevice) {
    for (const std::string driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        // Set before Audio is built, because SDL reads the variable when it opens its sound
        // driver.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        Audio audio(Paths::Assets() / "sound");
        EXPECT_EQ(audio.HasDevice(), driver == "dummy");

        AudioChannel& effect = audio.Effect("Common_Normal_Touch");
        audio.Music().SetClip("Main_BGM_Title");
        for (AudioChannel* channel : {&audio.Music(), &effect}) {
            channel->SetLoop(true);
            channel->Play();
            channel->SetMuted(true);
        }
        EXPECT_TRUE(audio.Music().IsPlaying());
        audio.Music().SetClip("Main_BGM_Default");
        EXPECT_FALSE(audio.Music().IsPlaying());
        EXPECT_TRUE(effect.IsPlaying());
        EXPECT_THAT(TakeReportedErrors(), testing::IsEmpty());

        audio.Effect("Missing").Play();
        // This path leads back to an existing sound, yet it is reported as an error like the
        // missing one.
        audio.Effect("../sound/Common_Normal_Touch").Play();
        EXPECT_THAT(TakeReportedErrors(), testing::SizeIs(2));
    }
}

} // namespace
} // namespace varnok
