#pragma once

#include <vector>

#include "base/eStageBattleType.h"
#include "core/popups/CPopupBase.h"
#include "widgets/ContentsLock.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

struct StageKind;

/// The card of a kind of stage that is gated, drawn from the kind's row.
class BattleEntryCard : public Widget {
public:
    using Widget::Widget;

    void SetStageKind(const StageKind& kind, Action onClick);

    const StageKind& Kind() const { return *kind; }
    ContentsLock& Lock() const { return *contentsLock; }

private:
    Button cardButton{this, "cardButton"};
    Child<ContentsLock> contentsLock{this, "contentsLock"};
    const StageKind* kind = nullptr;
};

/// The lobby's battle window: the road's card, and a card for each other kind of stage, which opens that kind's tab
/// over it.
class BattleEntryPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// The locks are drawn only here; a tap asks the gate anew.
    void SetBattleEntryPopup();

    void OnClickNormalStage();
    void OnClickWeaponPointStage();
    void OnClickRiftStage();
    void OnClickRiftHardStage();
    void OnClickWantedStage();
    void OnClicRaidStage();
    void OnClickThiefStage();
    void OnClickTripStagePopup();
    void OnClickPrisonStage();

protected:
    void OnCreated() override;

private:
    std::vector<BattleEntryCard*> SpawnCards();
    std::vector<ContentsLock*> LocksOfCards() const;
    /// What every card but the road's does: the kind's refusal, or else its tab and, the first time, its story.
    void OnClickStageKind(eStageBattleType type);
    void DrawRoadCard();

    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    Button normalStageButton{this, "normalStageButton", [this] { OnClickNormalStage(); }};
    Picture mapImage{this, "mapImage"};
    Picture bossImage{this, "bossImage"};
    Node heroView{this, "heroView"};
    Label chapterNameText{this, "chapterNameText"};
    Bar normalProgress{this, "normalProgress"};
    Bar hardProgress{this, "hardProgress"};
    Node cardGrid{this, "cardGrid"};
    /// One for each kind with an entrance, in the order of the kinds.
    std::vector<BattleEntryCard*> cards = SpawnCards();
    /// The cards' locks, in the same order.
    std::vector<ContentsLock*> contentsLocks = LocksOfCards();
};

} // namespace varnok
