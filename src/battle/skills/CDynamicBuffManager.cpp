/*
 * Puts a buff's icon into the first hidden viewer of the strip, and that viewer counts itself down
 * and hides again. Being hidden is the mark of a free viewer, so an icon must stay active for as
 * long as its countdown runs.
 */
#include "battle/skills/CDynamicBuffManager.h"

#include "base/Numeric.h"
#include "engine/Time.h"

namespace varnok {

void DynamicBuffViewer::SetDynamicBuff(eDynamicBuffType dynamicBuffType, std::string_view buffImageName,
                                       float startRemainTime, std::string_view petImageName) {
    SetActive(true);
    dynamicBuffImage.SetSprite(buffImageName);
    petImage.SetActive(dynamicBuffType == eDynamicBuffType::PetBuff);
    if (!petImageName.empty()) {
        petImage.SetSprite(petImageName);
    }
    countdown.Stop();
    countdown = Start(CoolTimeAsync(startRemainTime));
}

Routine DynamicBuffViewer::CoolTimeAsync(float startRemainTime) {
    // A radial fill is painted anew at each change, and a small icon shows no finer steps than these.
    constexpr float kFillSteps = 48;
    // The count starts one frame down; a time no longer than that frame skips the loop and hides
    // the icon at once.
    for (float remaining = startRemainTime - Time::DeltaTime(); remaining > 0; remaining -= Time::DeltaTime()) {
        coolTimeValueText.SetText(std::to_string(CutToInt(remaining)));
        // With 4.9 of 10 seconds left, 23.52 steps round up to 24, and the bar shows 0.5.
        coolTimeFillImage.SetFill(std::ceil(remaining / startRemainTime * kFillSteps) / kFillSteps);
        co_await NextFrame();
    }
    ResetBuff();
}

void CDynamicBuffManager::SetDynamicBuff(eDynamicBuffType dynamicBuffType, std::string_view buffImageName,
                                         float startRemainTime, std::string_view petImageName) {
    const auto free =
        std::ranges::find_if(dynamicBuffViewers, [](const auto& viewer) { return !viewer->IsActiveSelf(); });
    if (free != dynamicBuffViewers.end()) {
        (*free)->SetDynamicBuff(dynamicBuffType, buffImageName, startRemainTime, petImageName);
    }
}

} // namespace varnok
