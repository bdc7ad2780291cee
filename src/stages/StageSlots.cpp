/*
 * Connects the stage code to the popups it opens, by filling slots with functions.
 * FillStageResultSlots sets the start banner and the fail popup once, on StageScene, then goes
 * through the kinds of stage and stores a tab opener and a clear popup in each one's Screens. The
 * clear time in seconds reaches the clear popup as the float that openResult takes. All slots are
 * set with the same owner.
 */
#include "stages/StageSlots.h"

#include "battle/StageScene.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "rules/stages/StageKinds.h"
#include "stages/daily/Battle_DailyWeaponStage.h"
#include "stages/daily/DailyWeaponStageClearPopup.h"
#include "stages/entry/StageStartFadePopup.h"
#include "stages/ladder/Battle_LadderStage.h"
#include "stages/ladder/LadderStageClearPopup.h"
#include "stages/normal/StageClearPopup.h"
#include "stages/results/StageFailPopup.h"
#include "stages/rift/Battle_RiftStage.h"
#include "stages/rift/RiftStageClearPopup.h"
#include "stages/trip/Battle_TripStage.h"

namespace varnok {
namespace {

using enum eStageBattleType;

constexpr float kBannerFadeSeconds = 1;

// One length serves for both fades, so the banner takes a second to come and a second to go.
void OpenStartBanner(const std::string& stageNameId, const std::string& stageAttribute, Action start) {
    CPopupManager::Instance().OpenFadePopup<StageStartFadePopup>().SetFadeInOut(
        kBannerFadeSeconds, kBannerFadeSeconds, stageNameId, stageAttribute, std::move(start));
}

// Each popup type yields a plain function of its own, which fits the pointer that FillScreens
// takes.
template <class Result>
void OpenClear(float clearTotalSeconds) {
    OpenPopup<Result>().SetStageClearPopup(clearTotalSeconds);
}

/// A kind's tab and result, once they are written.
void FillScreens(const Lifetime& owner, eStageBattleType type, Action openTab, void (*openResult)(float)) {
    StageKind::Screens& screens = DescriptionOf(type).screens();
    // An empty action leaves the slot as it was; the normal and hard stages pass one.
    if (openTab) {
        screens.openTab.Set(owner, std::move(openTab));
    }
    if (openResult) {
        screens.openResult.Set(owner, openResult);
    }
}

} // namespace

void FillStageResultSlots(const Lifetime& owner) {
    StageScene::actOpenStartBanner.Set(owner, OpenStartBanner);
    StageScene::actOpenFailPopup.Set(owner, [] { OpenPopup<StageFailPopup>().SetStageFailPopup(); });
    // The battle window's road card opens the road's tab.
    FillScreens(owner, NormalStage, {}, OpenClear<StageClearPopup>);
    FillScreens(owner, HardStage, {}, OpenClear<StageClearPopup>);
    FillScreens(
        owner, DailyWeaponStage,
        [] { OpenPopup<Battle_DailyWeaponStage>().SetBattle_DailyWeaponStage(CDataManager::userData()); },
        OpenClear<DailyWeaponStageClearPopup>);
    // The kind is captured by value, because the loop variable is gone by the time the tab is
    // opened.
    for (const eStageBattleType rift : {RiftStage, RiftHardStage}) {
        FillScreens(
            owner, rift, [rift] { Battle_RiftStage::Open(rift); }, RiftStageClearPopup::Open);
    }
    for (const eStageBattleType ladder : {WantedStage, ThiefStage, PrisonStage}) {
        FillScreens(
            owner, ladder, [ladder] { Battle_LadderStage::Open(ladder); }, LadderStageClearPopup::Open);
    }
    // The trip's result is the ladders'.
    FillScreens(
        owner, eStageBattleType::TripStage,
        [] { OpenPopup<Battle_TripStage>().SetBattle_TripStage(CDataManager::userData()); },
        LadderStageClearPopup::Open);
}

} // namespace varnok
