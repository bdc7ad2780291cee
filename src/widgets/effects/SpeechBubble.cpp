/*
 * Pops a plate of text up by scaling its whole node from nothing past full size and back, and lets
 * each caller chain what follows onto the tween that comes back. A bubble holds, swells and
 * shrinks away, or is dismissed on request, while a pet's word waits and hides itself. The plate
 * is fitted to its words at each draw.
 */
#include "widgets/effects/SpeechBubble.h"

#include "data/CDataManager.h"
#include "widgets/effects/DrawOrder.h"

namespace varnok {
namespace {

constexpr float kTextSize = 19;
constexpr Color kTextColor = Color::Rgb(0xF4E7C8);
constexpr Vec2 kPlateCentre{0, 0.48f};
constexpr float kPadding = 0.7f;

constexpr Vec2 kOvershoot{1.1f, 1.1f};
constexpr float kPopSeconds = 0.15f;
constexpr float kSettleSeconds = 0.02f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kDismissSeconds = 0.25f;

} // namespace

SpeechPlate::SpeechPlate() : words(Add<WorldText>(WorldText::Face::Sans, kTextSize)) {
    plate.SetPosition(kPlateCentre);
    words.SetPosition(kPlateCentre);
    words.SetSortingOrder(1);
    words.ExpectScale(1);
    words.SetGradient({kTextColor, kTextColor});
    SetSortingOrder(DrawOrder::kWords);
    SetActive(false);
}

Tween SpeechPlate::PopUp() {
    // Ends a sequence still under way, whose last step could otherwise hide the new words.
    tween::Kill(*this);
    SetActive(true);
    SetScale({0, 0});
    const Tween pop = tween::Scale(*this, *this, kOvershoot, kPopSeconds);
    return pop.Then(tween::Scale(*this, *this, {1, 1}, kSettleSeconds));
}

void SpeechPlate::OnDraw() {
    // Only the width stretches: words 3.3 wide on a plate 2 wide give (3.3 + 0.7) / 2 = 2.
    plate.SetScale({(words.Width() + kPadding) / plate.Size().x, 1});
}

void SpeechBubble::SetSpeechBubble(std::string_view speechText, bool isActivate) {
    if (isActivate) {
        SetText(speechText);
        const Tween shown = PopUp();
        shown.Then(tween::Scale(*this, *this, kOvershoot, kSwellSeconds).SetDelay(kHoldSeconds))
            .Then(tween::Scale(*this, *this, {0, 0}, kPopSeconds));
    } else if (IsActiveSelf()) {
        tween::Kill(*this);
        tween::Scale(*this, *this, {0, 0}, kDismissSeconds).OnComplete([this] { SetActive(false); });
    }
}

void PetWordManager::SetPetWord(std::string_view petWordDesc) {
    SetText(CDataManager::GetStrTableLocale(petWordDesc));
    const Tween shown = PopUp();
    // Scaling from 1 to 1 moves nothing; it only holds the words for half a second.
    shown.Then(tween::Scale(*this, *this, {1, 1}, kHoldSeconds)).OnComplete([this] { SetActive(false); });
}

} // namespace varnok
