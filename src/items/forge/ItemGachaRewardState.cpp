/*
 * Shows a main type's progress towards its milestone and claims the box once it is full.
 * UpdateState redraws everything from the user data, so it can be called again whenever the data
 * has changed. A claim asks for the items first, and its callback applies them, opens the result
 * and redraws the progress.
 */
#include "items/forge/ItemGachaRewardState.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/rows/GachaTables.h"
#include "rules/CGameUtils.h"
#include "rules/draws/ForgeDraws.h"
#include "state/GachaBoxes.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"

namespace varnok {

void ItemGachaRewardState::SetItemGachaRewardState(std::string_view mainType) {
    gachaRewardItemMainType = mainType;
    UpdateState();
}

void ItemGachaRewardState::UpdateState() {
    const UserData& user = CDataManager::userData();
    const GachaBoxRewardTable* row = FindMilestoneRow(user, gachaRewardItemMainType);
    // A main type without a milestone row hides the whole widget.
    Root().SetActive(row != nullptr);
    if (!row) {
        return;
    }
    const GachaRewardData* data = user.dicGachaRewardData.Find(gachaRewardItemMainType);
    const int remain = data ? data->remainGachaCount : 0;
    // The count grows towards the goal: 30 of 50 fills 0.6 of the bar, and 60 of 50 is capped at
    // 1. A goal of zero counts as full, which also avoids dividing by it.
    progressBar.SetFill(row->gachaNecessaryCount > 0
                            ? std::min(static_cast<float>(remain) / static_cast<float>(row->gachaNecessaryCount), 1.0f)
                            : 1.0f);
    progressText.SetText(Format("{0} / {1}", remain, row->gachaNecessaryCount));
    boxImage.SetSprite(row->gachaRewardImageResName);
    rewardText.SetText(CDataManager::GetStrTableLocale(row->gachaRewarExplainDesc));
    completeRoot.SetActive(IsMilestoneClaimable(user, gachaRewardItemMainType));
}

void ItemGachaRewardState::OnClickComplete(Button pressed) {
    // One item's room, whatever the box gives: the bags may then hold more than they should.
    if (!CGameUtils::IsEnoughBagSpace(1)) {
        return;
    }
    const UserData& user = CDataManager::userData();
    const GachaBoxTable* box = FindMilestoneBox(user, gachaRewardItemMainType);
    if (!box) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    // Disabled until the items arrive, so that a second tap cannot send the same claim again.
    pressed.SetInteractable(false);
    const int count = FindMilestoneRow(user, gachaRewardItemMainType)->gachaRewardValue;
    // The callback holds its own copy of the main type and only a weak reference to this widget,
    // which may be gone by the time it runs.
    GetGachaBoxList(count, box->gachaBoxServerTableName,
                    [mainType = gachaRewardItemMainType, box, pressed, shown = Weak(this)](const ItemList& items) {
                        // The result opens only if the claim was applied to the user data.
                        if (ApplyMilestoneClaim(CDataManager::userData(), mainType, items)) {
                            OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(box->gachaBoxImageResName, *box,
                                                                                  items);
                            if (shown) {
                                shown->UpdateState();
                            }
                        }
                        // Reached whether or not the claim was applied.
                        pressed.SetInteractable(true);
                    });
}

} // namespace varnok
