/*
 * Fills a popup with the portrait, name and passive bonus of one fixed costume row, and sends the
 * player on to a shop tab when the button is pressed.
 */
#include "shop/FirstCashRewardPopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/shop/Purchases.h"
#include "shop/ShopPopup.h"

namespace varnok {

void FirstCashRewardPopup::SetFirstCashRewardPopup() {
    for (size_t i = 0; i < localeTexts.size(); ++i) {
        // Label i takes text id FirstCashTitle + i, so the order of localeTexts must follow the
        // order of the ids.
        localeTexts[i].SetText(CDataManager::GetStrExTableLocale(TextId::FirstCashTitle + static_cast<int>(i)));
    }
    const CostumeTable& costume = CDataManager::dicCostumeTable.At(kFirstPurchaseCostumeId);
    costumeImage.SetSprite(CSpriteManager::GetCostumeSprites(costume.costumePortraitId));
    costumeNameText.SetText(CDataManager::GetStrTableLocale(costume.costumeTitleId));
    passiveExplainText.SetText(
        Format(CDataManager::GetStrTableLocale(costume.passiveSkillDesc), costume.passiveSkillValue));
}

void FirstCashRewardPopup::OnClickGoToShop() {
    PlaySound(eSound::Common_Normal_Touch);
    ShopPopup::Open(eShopCategory::NicePackage);
}

} // namespace varnok
