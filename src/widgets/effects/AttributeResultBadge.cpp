/*
 * Looks up the localized picture for how an element match-up ended, and plays a given picture once
 * as a brief pop beside the hero.
 */
#include "widgets/effects/AttributeResultBadge.h"

#include "core/CSpriteManager.h"

namespace varnok {
namespace {

/// From his feet, over his front shoulder.
constexpr Vec2 kResultPlace{1.8f, 4.6f};
// Fully opaque for the first 80% of its time, then gone within the last 0.08 seconds: at progress
// 0.9 its alpha is 0.5.
constexpr BurstMotion kResult{
    .seconds = 0.4f, .fromScale = {0.42f, 0.42f}, .toScale = {0.52f, 0.52f}, .fadesFrom = 0.8f};

} // namespace

std::string AttributeResultBadge::GetResultSprite(eAttributeFightState fightState) {
    switch (fightState) {
    case eAttributeFightState::Win:
        return CSpriteManager::GetLocaleSprites("Win_Text");
    case eAttributeFightState::Draw:
        return CSpriteManager::GetLocaleSprites("Draw_Text");
    case eAttributeFightState::Lose:
        return CSpriteManager::GetLocaleSprites("Lose_Text");
    }
    return {};
}

void AttributeResultBadge::Show(std::string_view resultSprite) {
    words.Play(resultSprite, kResult, kResultPlace);
}

} // namespace varnok
