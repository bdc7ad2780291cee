/*
 * Fills one entry of the costume list from its table row and from the player's own data for that
 * costume. SetCostumeUi keeps the row and the tap callback, sets what depends on the row alone,
 * then hands over to UpdateCostumeUiViewer for what buying or wearing changes. The latter can run
 * again by itself for a refresh, but it reads the kept row, so SetCostumeUi has to come first.
 */
#include "lobby/costumes/CostumeUi.h"

#include "base/Extention_Method.h"
#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "rules/costumes/Costumes.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// Everyday clothes and whole outfits each have a tile of their own; any other kind keeps the template's.
constexpr std::pair<std::string_view, std::string_view> kTileFaces[] = {
    {"Default", "Kit/ButtonDark"},
    {"All_In_One", "Kit/ButtonRed"},
};

} // namespace

std::string CostumePriceText(const CostumeTable& row, const CostumeData& costume) {
    switch (PriceOf(row)) {
    case CostumePrice::Advert:
        return Define::GetThousandCutValue(costume.rewardAdsCount) + " / " +
               Define::GetThousandCutValue(row.priceValue);
    case CostumePrice::Coin:
        return Define::GetThousandCutValue(row.priceValue);
    case CostumePrice::Shop:
    case CostumePrice::FirstCash:
    case CostumePrice::Nothing:
        break;
    }
    // The kinds that break out of the switch show words instead of a number; a row without a
    // description id yields an empty text.
    return IsNoneOrEmpty(row.priceDescId) ? std::string() : CDataManager::GetStrTableLocale(row.priceDescId);
}

void CostumeUi::SetCostumeUi(const CostumeTable& row, std::function<void(int)> onShow, std::string_view weaponType) {
    costumeTable = &row;
    actShow = std::move(onShow);
    portraitImage.SetSprite(CSpriteManager::GetCostumeSprites(row.costumePortraitId));
    subPortraitImage.SetActive(!IsNoneOrEmpty(row.costumeSubPortraitId));
    if (subPortraitImage.IsActiveSelf()) {
        subPortraitImage.SetSprite(CSpriteManager::GetCostumeSprites(row.costumeSubPortraitId));
    }
    // A kind that matches no pair leaves the button's face untouched.
    for (const auto& [costumeType, face] : kTileFaces) {
        if (row.costumeType == costumeType) {
            costumeButton.SetString("face", face);
        }
    }
    nameText.SetText(CDataManager::GetStrTableLocale(row.costumeTitleId));
    setMark.SetActive(row.costumeSetId != 0);
    UpdateCostumeUiViewer(weaponType);
}

void CostumeUi::UpdateCostumeUiViewer(std::string_view weaponType) {
    const CostumeData& costume = CDataManager::userData().dicCostumeDatas.At(costumeTable->costumeId);
    // Adverts count as coins here because both show the icon named by the row's priceType; for the
    // other kinds the icon stays hidden and gets no sprite.
    const bool isCoin = PriceOf(*costumeTable) == CostumePrice::Coin || PriceOf(*costumeTable) == CostumePrice::Advert;
    priceIcon.SetActive(isCoin && !costume.isPurchase);
    if (isCoin) {
        priceIcon.SetSprite(CSpriteManager::GetDynamicSprites(costumeTable->priceType));
    }
    priceText.SetActive(!costume.isPurchase);
    priceText.SetText(CostumePriceText(*costumeTable, costume));
    const bool isWorn = costume.equipmentState != kNotEquipped;
    styleBadge.SetActive(isWorn);
    if (isWorn) {
        styleBadge.SetSprite(CSpriteManager::GetDynamicSprites(costume.equipmentState));
    }
    // equipmentState is compared with a weapon type, so a costume worn by another style than the
    // one on view shows its badge but not this mark.
    wornMark.SetActive(isWorn && costume.equipmentState == weaponType);
    lockCover.SetActive(!costume.isPurchase);
}

// Gives 0 until SetCostumeUi has supplied a row.
int CostumeUi::costumeId() const {
    return costumeTable ? costumeTable->costumeId : 0;
}

} // namespace varnok
