/*
 * Switches a screen saver between a light and a dark state and lets an upward swipe dismiss it.
 * Light mode starts a countdown that ends in dark mode, and a touch on the display brings light
 * mode back with a fresh count. Both modes record themselves in BattleSelection, and Dismiss
 * resets that record to None. The drag moves the cookie, reveals the panda past one distance and
 * decides at release by a longer one; isLeaving then shuts out further touches and drags.
 */
#include "battle/popups/BurnInPreventionPopup.h"

#include "base/Format.h"
#include "battle/overlay/BattleCaptions.h"
#include "core/ChatSlots.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

namespace varnok {
namespace {

constexpr int BURNINPREVENTION_ON_TIME = 10;
constexpr float APPEAROLDMAN_YPOS = FromRuleUnits(150);
constexpr float RELATIVE_YPOS = FromRuleUnits(200);

constexpr Vec2 kHidden{0, 0};
constexpr Vec2 kFullSize{1, 1};
constexpr float kSettleSeconds = 0.2f;

} // namespace

void BurnInPreventionPopup::OnCreated() {
    Engine::Instance().GetDisplay().touched.Add(*this, [this](Vec2) {
        if (!isLeaving) {
            SetLightMode();
        }
    });
    swipeArea.OnDrag([this](DragArea::Phase phase, Vec2 pointer) {
        if (isLeaving) {
            return;
        }
        if (phase == DragArea::Phase::Began) {
            OnBeginDrag(pointer);
        }
        // Runs in each phase, so the release point is applied before OnEndDrag judges it.
        OnDrag(pointer);
        if (phase == DragArea::Phase::Ended) {
            OnEndDrag(pointer);
        }
    });
}

void BurnInPreventionPopup::SetBurnInPreventionPopup(eBurninPreventionState burninPreventionState) {
    isInOldMan = false;
    oldManTouchSprite.SetScale(kHidden);
    characterImage.SetSprite(GetHeroFigureSprite());
    currentStageNameText.SetText(GetCurrentStageName());
    if (burninPreventionState == eBurninPreventionState::DarkMode) {
        SetDarkMode();
    } else {
        SetLightMode();
    }
}

void BurnInPreventionPopup::SetLightMode() {
    BattleSelection::Instance().burninPreventionState = eBurninPreventionState::LightMode;
    burnInOnPanel.SetActive(false);
    ChatSlots::actSetBurnInSmallChatOnOff(true);
    // An older countdown left running would darken the screen too early.
    countdownCoroutine.Stop();
    countdownCoroutine = Start(Countdown());
}

void BurnInPreventionPopup::SetDarkMode() {
    BattleSelection::Instance().burninPreventionState = eBurninPreventionState::DarkMode;
    burnInOnPanel.SetActive(true);
    ChatSlots::actSetBurnInSmallChatOnOff(false);
}

Routine BurnInPreventionPopup::Countdown() {
    // Shows 10 down to 1, one second each, and goes dark when the last has passed.
    for (int seconds = BURNINPREVENTION_ON_TIME; seconds > 0; --seconds) {
        countdownText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::ScreenDarkensIn), seconds));
        co_await Seconds(1);
    }
    SetDarkMode();
}

void BurnInPreventionPopup::OnBeginDrag(Vec2 pointer) {
    constexpr Vec2 kHeldSize{1.5f, 1.5f};
    firstTouchYPos = pointer.y;
    tween::Kill(cookieSprite);
    tween::Scale(*this, cookieSprite, kHeldSize, kSettleSeconds);
}

void BurnInPreventionPopup::OnDrag(Vec2 pointer) {
    constexpr float kAppearSeconds = 0.3f;
    // y falls as the finger moves up, so the difference is the height of the swipe. The flag lets
    // the panda's growth start only once in a drag.
    if (!isInOldMan && firstTouchYPos - pointer.y >= APPEAROLDMAN_YPOS) {
        isInOldMan = true;
        tween::Kill(oldManTouchSprite);
        tween::Scale(*this, oldManTouchSprite, kFullSize, kAppearSeconds).OnComplete([this] { SetOldManEager(true); });
    }
    // The position is an offset from the resting place, so the empty position in CancelSwipe puts
    // the cookie back.
    cookieSprite.SetPosition(pointer - cookieRest.Bounds().Centre());
}

void BurnInPreventionPopup::OnEndDrag(Vec2 pointer) {
    constexpr float kHurrySeconds = 0.1f;
    // A swipe of 170 rule units has already revealed the panda but still springs back here; 200 or
    // more dismisses.
    if (firstTouchYPos - pointer.y < RELATIVE_YPOS) {
        CancelSwipe();
        return;
    }
    isLeaving = true;
    countdownCoroutine.Stop();
    // At full size the panda has finished appearing. Otherwise the growth is replaced by one of
    // 0.1 seconds, and the popup waits 0.2 seconds more before it goes.
    if (oldManTouchSprite.Scale() == kFullSize) {
        Dismiss();
        return;
    }
    tween::Kill(oldManTouchSprite);
    tween::Scale(*this, oldManTouchSprite, kFullSize, kHurrySeconds)
        .OnComplete([this] { SetOldManEager(true); })
        .Then(tween::Delay(*this, kSettleSeconds))
        .OnComplete([this] { Dismiss(); });
}

void BurnInPreventionPopup::CancelSwipe() {
    tween::Kill(cookieSprite);
    tween::Scale(*this, cookieSprite, kFullSize, kSettleSeconds);
    cookieSprite.SetPosition({});
    tween::Kill(oldManTouchSprite);
    tween::Scale(*this, oldManTouchSprite, kHidden, kSettleSeconds);
    isInOldMan = false;
    SetOldManEager(false);
}

void BurnInPreventionPopup::Dismiss() {
    BattleSelection::Instance().burninPreventionState = eBurninPreventionState::None;
    Destroy();
}

void BurnInPreventionPopup::SetOldManEager(bool isEager) {
    oldManTouchSprite.SetFlag("eager", isEager);
}

} // namespace varnok
