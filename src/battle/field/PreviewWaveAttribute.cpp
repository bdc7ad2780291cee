/*
 * Fills the sign with a foe's element and keeps its arrow swinging.
 */
#include "battle/field/PreviewWaveAttribute.h"

#include "core/define/Names.h"
#include "engine/Tween.h"

namespace varnok {

void PreviewWaveAttribute::SetPreviewWaveAttribute(bool isOn, std::string_view attribute) {
    constexpr Vec2 kArrowSwing = FromRuleUnits(Vec2{20, 0});
    constexpr float kSwingSeconds = 0.3f;
    if (!isOn) {
        return;
    }
    const std::string name = Define::GetAttributeName(attribute);
    // An attribute without a name gets the plain battle icon.
    waveAttributeImage.SetSprite(name.empty() ? "Icon_Battle" : "PreviewWaveAttribute_" + std::string(attribute));
    waveAttributeText.SetText(name);
    // The old endless swing must stop first, or two would pull at the arrow; the reset gives each
    // the same start.
    tween::Kill(arrowRoot);
    arrowRoot.SetPosition({});
    tween::Move(*this, arrowRoot, kArrowSwing, kSwingSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

} // namespace varnok
