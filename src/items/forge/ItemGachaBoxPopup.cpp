/*
 * Sets up the three boxes of one main type from their row ids and keeps the choice to skip the
 * opening of a result. Each id is looked up in the box table and its row passed to a box widget,
 * which then handles its own draws. The epic box also gets a callback into the milestone widget,
 * so a granted draw moves the progress shown.
 */
#include "items/forge/ItemGachaBoxPopup.h"

#include "core/CSoundManager.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/GachaTables.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"

namespace varnok {
namespace {

const GachaBoxTable* Row(std::string_view id) {
    return CDataManager::dicGachaBoxTable.Find(id);
}

int TitleOf(std::string_view mainType) {
    if (mainType == "Defense") {
        return TextId::ForgeDefense;
    }
    // Whatever is neither "Defense" nor "Accessory" gets the weapon title, an unknown type
    // included.
    return mainType == "Accessory" ? TextId::ForgeAccessories : TextId::ForgeWeapons;
}

} // namespace

void ItemGachaBoxPopup::SetItemGameblePopup(std::string_view itemMainType, std::string_view commonBoxId_1,
                                            std::string_view commonBoxId_10, std::string_view rareBoxId_1,
                                            std::string_view epicBoxId_1, std::string_view epicBoxId_10) {
    CPopupManager::Instance().UpdateGameBasicCoins();
    mainTypeText.SetText(CDataManager::GetStrExTableLocale(TitleOf(itemMainType)));
    commonBox->SetForgeItemGacha(eGachaBoxKind::Common, Row(commonBoxId_1), Row(commonBoxId_10));
    // Without a second row the rare box hides its other two purchase buttons.
    rareBox->SetForgeItemGacha(eGachaBoxKind::Rare, Row(rareBoxId_1), nullptr);
    // The callback is only stored here, so it cannot run before the milestone receives its main
    // type below.
    epicBox->SetForgeItemGacha(eGachaBoxKind::Epic, Row(epicBoxId_1), Row(epicBoxId_10),
                               WhileAlive([this] { itemGachaRewardState->UpdateState(); }));
    itemGachaRewardState->SetItemGachaRewardState(itemMainType);
    SetGachaDirectionState();
}

void ItemGachaBoxPopup::SetGachaDirectionState() {
    gachaDirectionPassState.SetActive(Prefs().GetInt(PreferenceKey::kGachaDirectionState) == 1);
}

void ItemGachaBoxPopup::OnClickGachaDirectState() {
    PlaySound(eSound::Common_Normal_Touch);
    // The node's active state is the current choice, so it is flipped together with the
    // preference, where 1 means skip.
    const bool isSkip = !gachaDirectionPassState.IsActiveSelf();
    gachaDirectionPassState.SetActive(isSkip);
    Prefs().SetInt(PreferenceKey::kGachaDirectionState, isSkip ? 1 : 0);
}

ItemGachaBase& ItemGachaBoxPopup::Box(eGachaBoxKind kind) const {
    switch (kind) {
    case eGachaBoxKind::Rare:
        return *rareBox;
    case eGachaBoxKind::Epic:
        return *epicBox;
    case eGachaBoxKind::Common:
        break;
    }
    return *commonBox;
}

} // namespace varnok
