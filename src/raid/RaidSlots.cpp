/*
 * Plugs the raid's tab opener and its result popup into slots that other code calls, both tied to
 * the given owner.
 */
#include "raid/RaidSlots.h"

#include "core/popups/CPopupManager.h"
#include "raid/RaidScene.h"
#include "raid/result/RaidStageClearPopup.h"
#include "raid/tab/Battle_RaidStage.h"
#include "rules/stages/StageKinds.h"

namespace varnok {

void FillRaidSlots(const Lifetime& owner) {
    DescriptionOf(eStageBattleType::RaidStage).screens().openTab.Set(owner, Battle_RaidStage::Open);
    // The callback captures nothing, since the outcome, meters and leader's status arrive with the
    // call.
    RaidScene::actOpenResult.Set(
        owner, [](const RaidOutcome& outcome, const RaidMeters& meters, const CharacterStatus& leader) {
            OpenPopup<RaidStageClearPopup>().SetStageClearPopup(outcome, meters, leader);
        });
}

} // namespace varnok
