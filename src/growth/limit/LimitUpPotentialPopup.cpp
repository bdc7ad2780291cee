/*
 * Shows the potentials of one item and lets the player lock or reroll each. The popup hands every
 * shown slot panel the item, its index and a callback; the panel asks Potentials whether an action
 * is allowed, carries it out and redraws itself. A reroll also changes the wallet, so it runs the
 * callback, which makes the popup redraw the coin text it owns. In both click handlers the check
 * comes first, and a refusal ends as a toast with no further step taken.
 */
#include "growth/limit/LimitUpPotentialPopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/limit/ItemDetailInfoPopup.h"
#include "rules/upgrades/Potentials.h"
#include "state/UserData.h"

namespace varnok {

void LimitUpPotentialInfo::SetLimitUpPotentialInfo(size_t index, const ItemPtr& item,
                                                   std::function<void()> actUpdateCoin) {
    passiveIndex = index;
    itemData = item;
    actUpdateBasicCoin = std::move(actUpdateCoin);
    // Captions are consecutive text ids: slot 2 reads PotentialSlotCaption + 2, so the ids must
    // stay in slot order.
    slotTitleText.SetText(CDataManager::GetStrExTableLocale(TextId::PotentialSlotCaption + static_cast<int>(index)));
    reopenButton.SetText(CDataManager::GetStrExTableLocale(TextId::PotentialReroll));
    SetButtons();
}

// Draws what depends on the slot being open, then leaves the lock, the price and an open slot's
// text to UpdatePassiveState, the only part that clicks need to redraw.
void LimitUpPotentialInfo::SetButtons() {
    const bool isOpen = Potentials::IsOpen(*itemData, passiveIndex);
    backgroundImage.SetFlag("dimmed", !isOpen);
    lockButton.SetFlag("lit", isOpen);
    reopenButton.SetFlag("lit", isOpen);
    if (!isOpen) {
        passiveTypeText.SetText(CDataManager::GetStrExTableLocale(TextId::PotentialSlotClosed));
    }
    UpdatePassiveState();
}

void LimitUpPotentialInfo::UpdatePassiveState() {
    // A closed slot keeps the text from SetButtons; only an open one has its type and value read.
    // The type is a text id whose string takes the value.
    if (Potentials::IsOpen(*itemData, passiveIndex)) {
        passiveTypeText.SetText(Format(CDataManager::GetStrTableLocale(itemData->liLimitUpPassiveType[passiveIndex]),
                                       itemData->liLimitUpPassiveValues[passiveIndex]));
    }
    const bool isLocked = itemData->liLimitUpLocks[passiveIndex];
    lockMark.SetActive(isLocked);
    lockButton.SetText(
        CDataManager::GetStrExTableLocale(isLocked ? TextId::PotentialLocked : TextId::PotentialUnlocked));
    reopenButton.SetString("price", Define::GetThousandCutValue(Potentials::GetRerollPrice(*itemData, passiveIndex)));
}

void LimitUpPotentialInfo::OnClickLock() {
    PlaySound(eSound::Common_Normal_Touch);
    if (const std::optional<Refusal> refusal = Potentials::CheckLock(*itemData, passiveIndex)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    Potentials::ToggleLock(CDataManager::userData(), itemData, passiveIndex);
    UpdatePassiveState();
}

void LimitUpPotentialInfo::OnClickReopen() {
    PlaySound(eSound::Common_Normal_Touch);
    UserData& userData = CDataManager::userData();
    if (const std::optional<Refusal> refusal = Potentials::CheckReroll(userData, *itemData, passiveIndex)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    Potentials::Reroll(userData, itemData, passiveIndex);
    actUpdateBasicCoin();
    UpdatePassiveState();
    ShowToast(CDataManager::GetStrExTableLocale(TextId::PotentialRerolled));
}

void LimitUpPotentialPopup::SetLimitUpPotentialPopup(const ItemPtr& item, std::function<void()> closeAction) {
    itemData = item;
    actCloseAction = std::move(closeAction);
    itemView->SetItemView(*item, item->grade);
    SetPassiveInfo();
    UpdateBasicCoin();
}

void LimitUpPotentialPopup::SetPassiveInfo() {
    for (size_t slot = 0; slot < limitUpPotentialInfos.size(); ++slot) {
        const LimitUpParts* parts = Potentials::FindParts(*itemData, slot);
        // A slot without parts, or whose parts name group 0, is hidden and its panel is not given
        // the item.
        const bool isShown = parts && parts->limitUpPassiveGroupId != 0;
        limitUpPotentialInfos[slot]->Root().SetActive(isShown);
        if (isShown) {
            limitUpPotentialInfos[slot]->SetLimitUpPotentialInfo(slot, itemData, [this] { UpdateBasicCoin(); });
        }
    }
}

void LimitUpPotentialPopup::UpdateBasicCoin() {
    riftHardPointText.SetText(Define::GetThousandCutValue(CDataManager::userData().coinData[Potentials::kRerollCoin]));
}

void LimitUpPotentialPopup::OnClickItemDetailInfo() {
    PlaySound(eSound::Common_Normal_Touch);
    OpenPopup<ItemDetailInfoPopup>().SetItemDetialInfoPopup(*itemData, itemData->GetStatTable());
}

// The opener's action runs before the base class closes the popup; an empty action is skipped.
void LimitUpPotentialPopup::OnClickClose() {
    if (actCloseAction) {
        actCloseAction();
    }
    CPopupBase::OnClickClose();
}

} // namespace varnok
