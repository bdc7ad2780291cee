/*
 * Plays effects and music through the engine's audio channels, guided by the sound chart and the
 * saved preferences. Each effect has a channel found by its name, while all music shares one.
 * PlaySound picks the path by the chart's sound type, and the toggles save the new preference
 * before they apply it.
 */
#include "core/CSoundManager.h"

#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Audio.h"
#include "engine/services/Preferences.h"

namespace varnok {
namespace {

constexpr std::string_view kEffectType = "Effect";
constexpr std::string_view kMusicType = "Bgm";

AudioChannel& Music() {
    return Engine::Instance().GetAudio().Music();
}

AudioChannel& Effect(eSound soundId) {
    return Engine::Instance().GetAudio().Effect(ToName(soundId));
}

bool IsOn(std::string_view key) {
    return Prefs().GetInt(key) != 0;
}

/// Gives the new state.
bool Flip(std::string_view key) {
    const bool on = Prefs().GetInt(key) != 1;
    Prefs().SetInt(key, on ? 1 : 0);
    return on;
}

// The chart holds percentages: 80 gives 0.8, and PlaySound makes that 0.4 when `isSoundDown` is
// set.
float VolumeOf(const SoundTable& sound) {
    return static_cast<float>(sound.soundVolume) * 0.01f;
}

void Prepare(AudioChannel& channel, const SoundTable& sound, float volume) {
    channel.SetLoop(sound.isLoop);
    channel.SetVolume(volume);
    // Lifts a mute that SetEffectSound(false) may have left on the channel.
    channel.SetMuted(false);
}

} // namespace

void CSoundManager::InitSound() {
    for (const std::string_view key : {kMusicKey, kEffectsKey, kVibrationKey}) {
        // Only a missing key is filled, so a saved 0 stays off at the next start.
        if (!Prefs().HasKey(key)) {
            Prefs().SetInt(key, 1);
        }
    }
    // The title track is set without the sound chart, so this step does not depend on the chart's
    // rows.
    Music().SetClip(ToName(eSound::Main_BGM_Title));
    Music().SetLoop(true);
    SetBGMSound(Prefs().GetInt(kMusicKey) == 1);
}

void CSoundManager::PlaySound(eSound soundId, bool isSoundDown) {
    const SoundTable* sound = CDataManager::dicSoundTable.Find(soundId);
    if (sound && sound->soundType == kEffectType && IsOn(kEffectsKey)) {
        Prepare(Effect(soundId), *sound, isSoundDown ? VolumeOf(*sound) / 2 : VolumeOf(*sound));
        Effect(soundId).Play();
    } else if (sound && sound->soundType == kMusicType) {
        Music().SetClip(ToName(soundId)); // Also while the music is off: switching it on then plays this track.
        Prepare(Music(), *sound, VolumeOf(*sound));
        SetBGMSound(IsOn(kMusicKey));
    }
}

void CSoundManager::StopSound(eSound soundId) {
    if (CDataManager::dicSoundTable.Contains(soundId)) {
        Effect(soundId).Stop();
    }
}

void CSoundManager::ChangeSoundVolume(eSound soundId) {
    const SoundTable* sound = CDataManager::dicSoundTable.Find(soundId);
    if (sound && sound->soundType == kEffectType && IsOn(kEffectsKey)) {
        Effect(soundId).SetVolume(VolumeOf(*sound));
    }
}

// Effects are muted here, not stopped, and music rows are left alone.
void CSoundManager::SetEffectSound(bool isActivate) {
    for (const auto& [soundId, sound] : CDataManager::dicSoundTable) {
        if (sound.soundType == kEffectType) {
            Effect(soundId).SetMuted(!isActivate);
        }
    }
}

// Off stops the music, but the clip stays set, so that switching on needs no sound id.
void CSoundManager::SetBGMSound(bool isActivate) {
    if (isActivate) {
        Music().SetMuted(false);
        Music().Play();
    } else {
        Music().Stop();
    }
}

void CSoundManager::ToggleEffectSound() {
    SetEffectSound(Flip(kEffectsKey));
}

void CSoundManager::ToggleBackgroundSound() {
    SetBGMSound(Flip(kMusicKey));
}

void CSoundManager::OnDestroyed() {
    Engine::Instance().GetAudio().StopAll();
}

} // namespace varnok
