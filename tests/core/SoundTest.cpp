/*
 * Checks how the music and effect switches of the sound manager act on the engine's audio
 * channels. Each test first steps one frame, so that the newly added managers have run before it
 * looks.
 */
#include "engine/services/Audio.h"
#include "tests/core/SceneTest.h"

namespace varnok {
namespace {

using Sounds = SceneTest;

TEST_F(Sounds, ATrackChosenWhileTheMusicIsOffPlaysWhenItIsSwitchedOn) {
    Step();
    const AudioChannel& music = engine.GetAudio().Music();
    EXPECT_TRUE(music.IsPlaying());
    sounds.ToggleBackgroundSound();
    // The choice is remembered although nothing plays, and switching on starts this track, not the
    // earlier one.
    PlaySound(eSound::Stage_BGM_Boss);
    EXPECT_FALSE(music.IsPlaying());
    sounds.ToggleBackgroundSound();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip(), "Stage_BGM_Boss");
}

TEST_F(Sounds, SwitchingEffectsOffMutesRunningOnesAndRefusesNewOnes) {
    Step();
    const AudioChannel& hit = engine.GetAudio().Effect("Stage_Weapon_Normal_Sword");
    sounds.PlaySound(eSound::Stage_Weapon_Normal_Sword, true);
    const float lowered = hit.Volume();
    // The flag above started the effect at half volume; this call brings the running one back to
    // full.
    sounds.ChangeSoundVolume(eSound::Stage_Weapon_Normal_Sword);
    EXPECT_FLOAT_EQ(hit.Volume(), lowered * 2);

    sounds.ToggleEffectSound();
    PlaySound(eSound::Stage_Weapon_Normal_Sword);
    EXPECT_TRUE(hit.IsMuted());
    EXPECT_EQ(hit.PlayCount(), 1);
}

} // namespace
} // namespace varnok
