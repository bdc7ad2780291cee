#pragma once

#include "core/popups/CPopupBase.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

/// The lobby's battle window: a card for each kind of stage, which opens that kind's tab over it.
class BattleEntryPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// The locks are drawn only here; a tap asks the gate anew.
    void SetBattleEntryPopup();

    void OnClickNormalStage();

private:
    void DrawRoadCard();

    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    Button normalStageButton{this, "normalStageButton", [this] { OnClickNormalStage(); }};
    Picture mapImage{this, "mapImage"};
    Picture bossImage{this, "bossImage"};
    Label chapterNameText{this, "chapterNameText"};
    Bar normalProgress{this, "normalProgress"};
    Bar hardProgress{this, "hardProgress"};
};

} // namespace varnok
