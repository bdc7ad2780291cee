#pragma once

#include <string_view>

#include "base/eSound.h"
#include "engine/Object.h"
#include "engine/Singleton.h"

namespace varnok {

/// Plays every sound. Different effects overlap, one effect restarts, and a new track replaces the running music.
/// A sound without a row in the Sound chart is silent.
class CSoundManager : public Object, public Singleton<CSoundManager> {
public:
    // Preferences: 1 is on.
    static constexpr std::string_view kMusicKey = "BGM";
    static constexpr std::string_view kEffectsKey = "EffectSound";
    static constexpr std::string_view kVibrationKey = "Vibration";

    /// Switches on whatever has no preference yet, and starts the title music.
    void InitSound();

    /// `isSoundDown` halves an effect's volume.
    void PlaySound(eSound soundId, bool isSoundDown = false);

    /// Stops an effect, never the music.
    void StopSound(eSound soundId);

    /// Gives an effect its chart volume again.
    void ChangeSoundVolume(eSound soundId);

    void SetEffectSound(bool isActivate);
    void SetBGMSound(bool isActivate);
    void ToggleEffectSound();
    void ToggleBackgroundSound();

protected:
    void OnCreated() override { KeepAcrossScenes(); }
    void OnFirstShown() override { InitSound(); }
    void OnDestroyed() override;
};

inline void PlaySound(eSound soundId) {
    CSoundManager::Instance().PlaySound(soundId);
}

} // namespace varnok
