/*
 * Runs one tab for three ladders, which differ in their Ladder row and not in code. Open finds the
 * setter of the type, opens the popup under the ladder's own name and fills it; the setters all
 * lead to SetLadder. The stage shown, the stage started and the prizes marked as won all come from
 * the same counter, which holds the next stage to fight.
 */
#include "stages/ladder/Battle_LadderStage.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "rules/stages/StageKinds.h"
#include "stages/entry/BattleStart.h"
#include "stages/entry/StageLooks.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eCommonTextPopupType;

// Pairs a type with the member function that fills the tab for it. A further ladder needs a row in
// kSetters before Open can show it.
struct LadderSetter {
    eStageBattleType type;
    void (Battle_LadderStage::*set)(UserData&);
};

constexpr std::array kSetters{
    LadderSetter{eStageBattleType::WantedStage, &Battle_LadderStage::SetBattle_WantedStage},
    LadderSetter{eStageBattleType::ThiefStage, &Battle_LadderStage::SetBattle_TheifStage},
    LadderSetter{eStageBattleType::PrisonStage, &Battle_LadderStage::SetBattle_PrisonStage},
};

} // namespace

void Battle_LadderStage::Open(eStageBattleType type) {
    const auto setter = std::ranges::find(kSetters, type, &LadderSetter::type);
    // Only the types listed in kSetters may be passed in; the setter is used below without another
    // test.
    assert(setter != kSetters.end());
    // A ladder named Wanted would open as Battle_WantedStage.
    const std::string name = "Battle_" + std::string(LadderOf(type).name) + "Stage";
    (OpenPopup<Battle_LadderStage>(name).*(setter->set))(CDataManager::userData());
}

void Battle_LadderStage::SetBattle_WantedStage(UserData& user) {
    SetLadder(user, eStageBattleType::WantedStage);
}

void Battle_LadderStage::SetBattle_TheifStage(UserData& user) {
    SetLadder(user, eStageBattleType::ThiefStage);
}

void Battle_LadderStage::SetBattle_PrisonStage(UserData& user) {
    SetLadder(user, eStageBattleType::PrisonStage);
}

void Battle_LadderStage::SetLadder(UserData& user, eStageBattleType type) {
    // Both pointers are set before the two drawing calls, which read them, as do the handlers for
    // the start and the reward list. They are borrowed, so the user data and the ladder must
    // outlive the popup.
    userData = &user;
    ladder = &LadderOf(type);
    UpdateStageState();
    SetMonsterPrefab();
}

void Battle_LadderStage::OnClickForceEquipmentTab() {
    actOpenForceEquipment();
}

// The guide mission is reported with the object id 0 whichever stage is started, because a given
// id replaces the stage's own.
void Battle_LadderStage::OnClickBattleStart() {
    // The clock is part of the question, so a tab that was left open is judged by the time of the
    // tap.
    if (const std::optional<Refusal> refusal = RefuseLadderStart(*userData, CTimeManager::Instance(), ladder->type)) {
        const bool isClosed = refusal->textId == ladder->windowText;
        ShowToast(refusal->GetMessage(), isClosed ? kClosedToastSeconds : kToastSeconds, ClickLockType_SizeBig);
        return;
    }
    // No ticket or limit is spent: the counter moves when the stage is won.
    BattleStart{.type = ladder->type,
                .stageId = LadderCounter(*userData, ladder->type),
                .guideMission = ladder->startGuide,
                .guideObjectId = 0}
        .Run();
}

void Battle_LadderStage::OnClickRewardListPopup() {
    OpenPopup<LadderStageRewardListPopup>(std::string(ladder->name) + "StageRewardListPopup")
        .SetRewardListPopup(*userData, *ladder);
}

void Battle_LadderStage::UpdateStageState() {
    const int stageId = LadderCounter(*userData, ladder->type);
    const StageTable& row = LadderRow(ladder->type, stageId);
    stageNameText_Main.SetText(StageNameOf(row));
    stageNameText_Sub.SetText(StageNameOf(row));
    stageAttributeImage.SetSprite(CSpriteManager::GetDynamicSprites(row.stageAttribute));
    mapImage.SetSprite(MapPreviewOf(row));
    prizeCell->SetPrize(ladder->prize(stageId));
    debuffInfoRoot->SetDebuff(LadderDebuffs(ladder->type, stageId));
}

void Battle_LadderStage::SetMonsterPrefab() {
    monsterImage.SetSprite(LeaderPictureOf(LadderRow(ladder->type, LadderCounter(*userData, ladder->type))));
}

void LadderStageRewardInfo::SetRewardInfo(const UserData& user, const Ladder& ladder, int stageId) {
    stageNameText.SetText(StageNameOf(LadderRow(ladder.type, stageId)));
    prizeCell->SetPrize(ladder.prize(stageId));
    // The counter names the next stage to fight: at 5, stages 1 to 4 show as cleared and 5 does
    // not.
    const bool isCleared = LadderCounter(user, ladder.type) > stageId;
    stageClearStateRoot.SetActive(isCleared);
    stageNonClearStageRoot.SetActive(!isCleared);
}

void LadderStageRewardListPopup::SetRewardListPopup(const UserData& user, const Ladder& ladder) {
    // Stage ids run from 1 up to and including the count. Nothing is removed first, so a second
    // call on the same popup would add the whole list again.
    for (int stageId = 1; stageId <= LadderStageCount(ladder.type); ++stageId) {
        Spawn<LadderStageRewardInfo>(rewardList.Content()).SetRewardInfo(user, ladder, stageId);
    }
}

} // namespace varnok
