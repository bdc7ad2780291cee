#include "widgets/effects/DamageText.h"

#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "core/routines/Curve.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Tween.h"
#include "state/UserData.h"
#include "widgets/effects/DrawOrder.h"

namespace varnok {
namespace {

constexpr float kFontSize = 36;
constexpr float kPrefixSize = 16;
/// Clear over its number, even in a script whose letters stand tall.
constexpr Vec2 kPrefixPlace{0, 0.58f};
constexpr float kArrowSize = 20;
constexpr Vec2 kOriginScale{0.5f, 0.5f};
constexpr Color kWinColor = Color::Rgb(0x12FF00);
constexpr Color kLoseColor = Color::Rgb(0xFF0000);

constexpr int kBasicOrder = 8;
constexpr int kCriticalOrder = 9;
constexpr int kUpgradeCriticalOrder = 10;

constexpr int kUpgradeCriticalMind = 1000;

/// A rise is measured in the height of a fighter.
constexpr float kFighterHeight = 4.5f;
constexpr Vec2 kPetFlight{5, 1.2f};
constexpr float kPetFlightSeconds = 0.9f;
constexpr float kPetFlightBow = 2.5f;

/// Numbers in quick succession take these places in turn, so that each can be read: each a line below the last, while
/// those before it rise away. A line holds a critical number with its name; a long number would run into one beside
/// it, so they only lean a little to the side, and only that lean follows the spread.
constexpr std::array<Vec2, 4> kLanes = {{{0, 0}, {0.6f, -1.1f}, {0.2f, -2.2f}, {0.8f, -3.3f}}};

struct Leg {
    float to = 0;
    float seconds = 0;
};

struct Motion {
    Leg pop;
    Leg settle;
    Leg rise{};
    bool risesAfterPop = false;
};

// Numbers rise about as fast, so that a critical one does not catch up with the plain one above it.
constexpr Motion kGreatHit{{1.5f, 0.21f}, {1.35f, 0.07f}, {0.22f, 0.8f}};
constexpr Motion kLesserCritical{{1.35f, 0.15f}, {1.17f, 0.065f}, {0.2f, 0.68f}};
constexpr Motion kPlainHit{{1, 0.1f}, {0.8f, 0.03f}, {0.18f, 0.6f}};
constexpr Motion kAbsorption{{1.2f, 0.1f}, {0.9f, 0.1f}, {0.2f, 0.3f}};
constexpr Motion kReflection{{1.4f, 0.15f}, {0.9f, 0.15f}, {0.08f, 0.2f}, true};
constexpr Motion kPetHit{{1.2f, 0.15f}, {1, 0.05f}};
constexpr Motion kWound{{1.4f, 0.1f}, {1.1f, 0.1f}, {0.3f, 0.7f}};

struct Style {
    Gradient gradient;
    int order;
    Motion motion;
    std::optional<int> prefixText{};
    float tilt = 0;
};

Style UpgradeCriticalStyle(std::string_view weaponType) {
    struct Lettering {
        std::string_view weaponType;
        int text;
        Color color;
    };
    constexpr std::array<Lettering, 4> kLetterings = {{{"Sword", TextId::FlashCut, Color::Rgb(0x38C8FF)},
                                                       {"Spear", TextId::Impale, Color::Rgb(0x3FE68A)},
                                                       {"Mace", TextId::Shatter, Color::Rgb(0xC070FF)},
                                                       {"Axe", TextId::Cleave, Color::Rgb(0xFF3A4A)}}};
    constexpr float kTilt = 7;
    const auto found = std::ranges::find(kLetterings, weaponType, &Lettering::weaponType);
    if (found == kLetterings.end()) {
        return {CSpriteManager::basicColorGradient, kUpgradeCriticalOrder, kGreatHit};
    }
    return {{kWhite, found->color}, kUpgradeCriticalOrder, kGreatHit, found->text, kTilt};
}

/// Once upgrade criticals can happen, a plain critical steps back for them.
Style CriticalStyle() {
    constexpr float kTilt = 5;
    const MindStatData* mind = CDataManager::userData().dicMindStatDatas.Find(kUpgradeCriticalMind);
    const Motion& motion = mind && mind->mindLevel > 0 ? kLesserCritical : kGreatHit;
    return {CSpriteManager::criticalColorGradient, kCriticalOrder, motion, TextId::Critical, kTilt};
}

Style PetStyle(CriticalRoll critical) {
    if (critical.isUpgradeCritical) {
        return {CSpriteManager::petUpgradeCriticalColorGradient, kUpgradeCriticalOrder, kPetHit, TextId::PetSavageMaul};
    }
    if (critical.isCritical) {
        return {CSpriteManager::petCriticalColorGradient, kUpgradeCriticalOrder, kPetHit, TextId::PetMaul};
    }
    return {CSpriteManager::petColorGradient, kUpgradeCriticalOrder, kPetHit, TextId::PetClaw};
}

Style StyleOf(eAttackObjectType type, CriticalRoll critical, std::string_view weaponType) {
    switch (type) {
    case eAttackObjectType::Player_HpAbsorption:
        return {CSpriteManager::hpAbsorptionColorGradient, kBasicOrder, kAbsorption};
    case eAttackObjectType::Player_Reflection:
        return {CSpriteManager::reflectionColorGradient, kBasicOrder, kReflection};
    case eAttackObjectType::Monster:
        return {CSpriteManager::playerAttackedColorGradient, kCriticalOrder, kWound};
    case eAttackObjectType::Pet:
        return PetStyle(critical);
    case eAttackObjectType::Player:
        break;
    }
    if (critical.isUpgradeCritical) {
        return UpgradeCriticalStyle(weaponType);
    }
    return critical.isCritical ? CriticalStyle() : Style{CSpriteManager::basicColorGradient, kBasicOrder, kPlainHit};
}

void End(DamageNumber& number) {
    tween::Kill(number);
    number.SetActive(false);
}

/// Gives the last tween of the pop. A raid's numbers are seen smaller than a stage's, over a smaller fighter and
/// through a camera drawn back, and are painted so: at the stage's size they took four to seven times the pixels.
Tween Pop(DamageNumber& number, const Motion& motion, float seenScale) {
    const auto scale = [&](Leg leg) { return tween::Scale(number, number, {leg.to, leg.to}, leg.seconds); };
    number.SetScale(kOriginScale);
    number.ExpectScale(motion.settle.to, seenScale);
    number.ExpectParts(seenScale);
    const Tween pop = scale(motion.pop);
    return pop.Then(scale(motion.settle));
}

} // namespace

DamageNumber::DamageNumber()
    : WorldText(Face::Serif, kFontSize),
      prefix(Add<WorldText>(Face::Serif, kPrefixSize)),
      arrow(Add<WorldText>(Face::Sans, kArrowSize)) {
    prefix.SetPosition(kPrefixPlace);
    ExpectParts(1);
}

void DamageNumber::ExpectParts(float seenScale) {
    prefix.ExpectScale(kGreatHit.pop.to, seenScale);
    arrow.ExpectScale(kGreatHit.settle.to, seenScale);
}

void DamageNumber::SetArrow(eAttributeFightState fightState) {
    arrow.SetActive(fightState != eAttributeFightState::Draw);
    const bool wins = fightState == eAttributeFightState::Win;
    const Color color = wins ? kWinColor : kLoseColor;
    arrow.SetText(wins ? "▲" : "▼");
    arrow.SetGradient({color, color});
}

void DamageNumber::OnDraw() {
    constexpr float kGap = 0.15f;
    arrow.SetPosition({(Width() + arrow.Width()) / 2 + kGap, 0});
}

DamageText::DamageText(float spread) : spread(spread), lanes(kLanes.begin(), kLanes.end()) {
    SetSortingOrder(DrawOrder::kNumbers);
}

void DamageText::SetDamageText(Object& parentObject, int64_t attackPower, bool isCritical,
                               eAttackObjectType attackObjectType, eAttributeFightState attributeFightState,
                               bool isUpgradeCritical, std::string_view weaponType) {
    DamageNumber* number = IsActiveInHierarchy() ? damageTexts.Take() : nullptr;
    if (!number) {
        return;
    }
    const Style style = StyleOf(attackObjectType, {isCritical, isUpgradeCritical}, weaponType);
    number->prefix.SetActive(style.prefixText.has_value());
    if (style.prefixText) {
        number->prefix.SetText(CDataManager::GetStrExTableLocale(*style.prefixText));
        number->prefix.SetGradient(style.gradient);
    }
    number->SetText(Define::GetNumSeparator(attackPower, true));
    number->SetArrow(attackObjectType == eAttackObjectType::Player ? attributeFightState : eAttributeFightState::Draw);
    number->SetGradient(style.gradient);
    number->SetSortingOrder(style.order);
    number->SetRotation(style.tilt);
    const Vec2 lane = lanes[shownCount++ % lanes.size()];
    number->SetPosition({lane.x * spread, lane.y});

    const Action end = [number] { End(*number); };
    // Seen larger, as through a camera drawn close, a number keeps a stage's raster and is stretched.
    const Tween popped = Pop(*number, style.motion, std::min(SeenScale(), 1.0f));
    if (attackObjectType == eAttackObjectType::Pet) {
        const Vec2 target = number->WorldPosition() + kPetFlight;
        Start(Curve::CurveRoutineNonAngles(parentObject, *number, target, kPetFlightSeconds, kPetFlightBow, end));
        return;
    }
    const Vec2 top = number->Position() + Vec2{0, style.motion.rise.to * kFighterHeight};
    const Tween rise = tween::Move(*number, *number, top, style.motion.rise.seconds).OnComplete(end);
    if (style.motion.risesAfterPop) {
        popped.Then(rise);
    }
}

void DamageText::KeepOff(float bar, float lowest, float highest) {
    // Where a number pops up, it reaches this far below its line, a critical one at its largest, and this far above it
    // with a critical's name over it. As it rises away it may pass over the bar.
    constexpr float kBelowLine = 0.42f;
    constexpr float kAboveLine = 0.8f;
    // Half the bar's height, and a little room.
    constexpr float kBarReach = 0.15f;
    const float overBar = bar + kBarReach + kBelowLine;
    const float underBar = bar - kBarReach - kAboveLine;
    lanes.clear();
    float drop = 0;
    for (const Vec2& lane : kLanes) {
        float line = lane.y - drop;
        if (line > underBar && line < overBar) {
            if (lanes.empty() && overBar <= highest) {
                line = overBar;
            } else {
                drop += line - underBar;
                line = underBar;
            }
        }
        if (line < lowest) {
            break;
        }
        lanes.push_back({lane.x, line});
    }
    // A foe too short for any place under the bar has his numbers over it.
    if (lanes.empty()) {
        lanes.push_back({0, overBar});
    }
}

/// The flights end with it, and would leave their numbers taken.
void DamageText::OnDisabled() {
    for (DamageNumber* number : damageTexts.Slots()) {
        End(*number);
    }
}

} // namespace varnok
