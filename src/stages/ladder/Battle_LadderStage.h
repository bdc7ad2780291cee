#pragma once

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"
#include "rules/stages/Ladders.h"
#include "stages/special/StageInfoViews.h"

namespace varnok {

class UserData;

/// The tab of a wanted, thief or prison ladder, opened under the ladder's own name: its next stage, with the prize and
/// the debuffs, and the list of all its prizes.
class Battle_LadderStage : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Opens the tab of a ladder under its own name and fills it with that ladder's setter.
    static void Open(eStageBattleType type);
    /// Fill a freshly opened tab with the wanted, the thief's (so spelled) or the prison's ladder.
    void SetBattle_WantedStage(UserData& user);
    void SetBattle_TheifStage(UserData& user);
    void SetBattle_PrisonStage(UserData& user);

    void OnClickForceEquipmentTab();
    void OnClickBattleStart();
    void OnClickRewardListPopup();

    /// Opens the force equip screen.
    static inline Slot<void()> actOpenForceEquipment;

private:
    void SetLadder(UserData& user, eStageBattleType type);
    void UpdateStageState();
    /// The foe of the next stage, where the tab's template shows one.
    void SetMonsterPrefab();

    Label stageNameText_Main{this, "stageNameText_Main"};
    Label stageNameText_Sub{this, "stageNameText_Sub"};
    Picture stageAttributeImage{this, "stageAttributeImage"};
    Picture mapImage{this, "mapImage"};
    Picture monsterImage{this, "monsterImage"};
    Child<PrizeCell> prizeCell{this, "prizeCell"};
    Child<DebuffBox> debuffInfoRoot{this, "debuffInfoRoot"};
    Button forceEquipmentButton{this, "forceEquipmentButton", [this] { OnClickForceEquipmentTab(); }};
    Button rewardListButton{this, "rewardListButton", [this] { OnClickRewardListPopup(); }};
    Button battleStartButton{this, "battleStartButton", [this] { OnClickBattleStart(); }};

    UserData* userData = nullptr;
    const Ladder* ladder = nullptr;
};

/// One stage in a ladder's list of prizes.
class LadderStageRewardInfo : public Widget {
public:
    using Widget::Widget;

    void SetRewardInfo(const UserData& user, const Ladder& ladder, int stageId);

private:
    Label stageNameText{this, "stageNameText"};
    Child<PrizeCell> prizeCell{this, "prizeCell"};
    Node stageClearStateRoot{this, "stageClearStateRoot"};
    Node stageNonClearStageRoot{this, "stageNonClearStageRoot"};
};

/// Every prize of a ladder, and which of them the player has won this week.
class LadderStageRewardListPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetRewardListPopup(const UserData& user, const Ladder& ladder);

private:
    List rewardList{this, "rewardList"};
};

} // namespace varnok
