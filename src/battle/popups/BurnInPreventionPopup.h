#pragma once

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"
#include "state/BattleSelection.h"

namespace varnok {

/// The screen saver over a running battle. It turns dark when left alone, and light again at a touch. To dismiss it,
/// the player swipes the mooncake up to the old panda.
class BurnInPreventionPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetBurnInPreventionPopup(eBurninPreventionState burninPreventionState);

protected:
    void OnCreated() override;

private:
    void SetLightMode();
    void SetDarkMode();
    Routine Countdown();

    void OnBeginDrag(Vec2 pointer);
    void OnDrag(Vec2 pointer);
    void OnEndDrag(Vec2 pointer);
    void CancelSwipe();
    void Dismiss();
    void SetOldManEager(bool isEager);

    Label currentStageNameText{this, "currentStageNameText"};
    Label countdownText{this, "countdownText"};
    Picture characterImage{this, "characterImage"};
    Node oldManTouchSprite{this, "oldManTouchSprite"};
    Node cookieRest{this, "cookieRest"};
    Node cookieSprite{this, "cookieSprite"};
    Node burnInOnPanel{this, "burnInOnPanel"};
    DragArea swipeArea{this, "swipeArea"};

    RoutineHandle countdownCoroutine;
    float firstTouchYPos = 0;
    bool isInOldMan = false;
    bool isLeaving = false;
};

} // namespace varnok
