/*
 * Runs the wardrobe, where the player looks through costumes, wears or buys them, and rolls or
 * locks their potential. Two values steer it: the weapon style, which is static, and the current
 * costume id, which is 0 until a costume is shown. SetCostumePopup must run first, to spawn the
 * tiles and choose both. The handlers for buying and rolling ask the rules for a refusal, change
 * the player's data and then redraw from it. UpdateCommonViewer redraws the shown costume, and
 * UpdateAll the tabs, the tiles and the lobby's hero.
 */
#include "lobby/costumes/CostumePopup.h"

#include "base/Extention_Method.h"
#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Colors.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/rows/CollectibleTables.h"
#include "data/rows/EquipmentTables.h"
#include "lobby/costumes/CostumeSetPopup.h"
#include "lobby/hero/CLobbyDirectionManager.h"
#include "platform/CAdManager.h"
#include "rules/LobbyRefresh.h"
#include "rules/costumes/Costumes.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/upgrades/PotentialBands.h"
#include "shop/FirstCashRewardPopup.h"
#include "shop/ShopPopup.h"
#include "state/UserData.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

constexpr float kMovedToastSeconds = 1;
// The most bands that the rate panel lists. A costume may have fewer.
constexpr int kBandCount = 5;

UserData& User() {
    return CDataManager::userData();
}

void ShowRefusal(const Refusal& refusal) {
    ShowToast(refusal.GetMessage());
}

} // namespace

void CostumePopup::SetCostumePopup(eCostumeOpenPosition openPosition, Action closeAction) {
    costumeOpenPosition = openPosition;
    actCloseAction = std::move(closeAction);
    UpdateGameBasicCoins(true, false, true, true);
    currentUserWeaponType = User().currentEquipmentTypeData.currentEquipmentType;
    for (const auto& [id, row] : CDataManager::dicCostumeTable) {
        // A costume with no record in the player's data gets no tile. The lookups with At rely on
        // this, since they take the id of a tapped tile and do not test for a missing record.
        if (!User().dicCostumeDatas.Contains(id)) {
            continue;
        }
        CostumeUi& tile = Spawn<CostumeUi>(costumeList.Content());
        tile.SetCostumeUi(
            row, [this](int costumeId) { ShowCostume(costumeId); }, currentUserWeaponType);
        tiles.push_back(&tile);
    }
    ratePanel.SetActive(false);
    const int worn = User().GetWornCostumeId(currentUserWeaponType);
    // The worn id counts only if the player has that costume and its record names the same style.
    // Otherwise nothing is shown, and on a fresh popup currentCostumeId stays 0, which makes the
    // handlers return early.
    if (User().dicCostumeDatas.Contains(worn) &&
        User().dicCostumeDatas.At(worn).equipmentState == currentUserWeaponType) {
        currentCostumeId = worn;
        UpdateCommonViewer();
    } else {
        ClearViewer();
    }
    UpdateAll();
}

// The arguments are ignored, so whatever a caller asks for, the wardrobe keeps its own choice of
// coins.
void CostumePopup::UpdateGameBasicCoins(bool, bool, bool, bool) {
    CPopupBase::UpdateGameBasicCoins(true, false, true, true);
}

void CostumePopup::OnClickUserWeaponTypeButton(const std::string& weaponType) {
    if (weaponType == currentUserWeaponType) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    currentUserWeaponType = weaponType;
    const int worn = User().GetWornCostumeId(weaponType);
    // The same test as on opening: the record has to exist and agree that this style wears it.
    // Find is used because the id may have no record, in which case it gives null.
    if (const CostumeData* costume = User().dicCostumeDatas.Find(worn);
        costume && costume->equipmentState == weaponType) {
        currentCostumeId = worn;
        UpdateCommonViewer();
    } else {
        // The costume shown before stays the current one.
        ClearViewer();
    }
    UpdateAll();
}

void CostumePopup::ShowCostume(int costumeId) {
    PlaySound(eSound::Common_Normal_Touch);
    currentCostumeId = costumeId;
    // The tapped costume is shown on the lobby's hero without being worn. With no lobby to be
    // found, only the popup changes.
    if (CLobbyDirectionManager* lobby = CLobbyDirectionManager::FindInstance()) {
        lobby->PrevealCostumeUi(User().dicCostumeDatas.At(costumeId), currentUserWeaponType);
    }
    UpdateCommonViewer();
    // Just the selection marks are redrawn. UpdateAll would also send the lobby an appearance
    // update by style, straight after it was handed the tapped costume.
    for (const CostumeUi* tile : tiles) {
        tile->SetSelected(tile->costumeId() == costumeId);
    }
}

void CostumePopup::ClearViewer() {
    passiveText.SetActive(false);
    purchaseButton.SetActive(false);
    potentialOpenButton.SetActive(false);
    potentialReOpenButton.SetActive(false);
    potentialLockButton.SetActive(false);
}

// Both lookups use At, so currentCostumeId must name a costume that is in the table and in the
// player's data. Callers set the id first.
void CostumePopup::UpdateCommonViewer() {
    const CostumeTable& row = CDataManager::dicCostumeTable.At(currentCostumeId);
    const CostumeData& costume = User().dicCostumeDatas.At(currentCostumeId);
    costumeNameText.SetText(CDataManager::GetStrTableLocale(row.costumeTitleId));
    // The name fetched with the extra flag is kept apart from the one on the label, for the
    // purchase and roll calls that take it as their log name.
    logValue_Name = CDataManager::GetStrTableLocale(row.costumeTitleId, true);
    const bool hasPassive = !IsNoneOrEmpty(row.passiveSkillId);
    passiveText.SetActive(hasPassive);
    if (hasPassive) {
        passiveText.SetText(Format(CDataManager::GetStrTableLocale(row.passiveSkillDesc),
                                   Define::GetThousandCutValue(row.passiveSkillValue)));
    }
    if (costume.isPurchase) {
        purchaseButton.SetActive(false);
        // An owned costume can be put on unless this very style wears it. One that is worn with
        // "Sword" still offers the button while the "Axe" tab is open.
        equipButton.SetActive(costume.equipmentState != currentUserWeaponType);
    } else {
        equipButton.SetActive(false);
        // A costume of the shop or of the first purchase leads there; one of any other cash price has no button.
        const CostumePrice price = PriceOf(row);
        const bool isSold = price == CostumePrice::Shop || price == CostumePrice::FirstCash;
        purchaseButton.SetActive(price == CostumePrice::Coin || price == CostumePrice::Advert || isSold);
        purchaseButton.SetString("price", CostumePriceText(row, costume));
        // A costume that is sold elsewhere shows the shop icon, as its button leads to another
        // popup and takes no coins here.
        purchaseButton.SetString("coin", isSold ? "Icon_Shop" : CSpriteManager::GetDynamicSprites(row.priceType));
    }
    UpdatePotentialPassive();
}

// Redraws the potential's text, buttons and lock from the costume's record. A value of 0 means not
// rolled yet. For an owned costume with a maximum of 10, a value of 0 offers the first roll, 4
// offers the reroll, and 10 offers neither.
void CostumePopup::UpdatePotentialPassive() {
    const CostumeTable& row = CDataManager::dicCostumeTable.At(currentCostumeId);
    const CostumeData& costume = User().dicCostumeDatas.At(currentCostumeId);
    const std::string value = Format(CDataManager::GetStrTableLocale(row.potential_PassiveSkillDesc),
                                     Define::GetThousandCutValue(static_cast<double>(costume.potentialValue)));
    potentialText.SetRichText(FormatCostumePotentialRange(row, value));
    const bool isRolled = costume.potentialValue != 0;
    // Compared as floats, because a float 0.1 and a double 0.1 are not equal, and the reroll
    // button would then stay at the top value.
    const bool isTop = costume.potentialValue == static_cast<float>(row.potential_PassiveSkill_MaxValue);
    potentialText.SetColor(costume.isPurchase && isRolled ? Color::Rgb(0xFFFFFF) : Define::deActivate_GrayColor);
    potentialOpenButton.SetActive(costume.isPurchase && !isRolled);
    potentialReOpenButton.SetActive(costume.isPurchase && isRolled && !isTop);
    potentialLockButton.SetActive(HasPotentialLock(costume));
    const std::string coin = CSpriteManager::GetDynamicSprites(row.potential_PriceType);
    potentialOpenButton.SetString("coin", coin);
    potentialOpenButton.SetString("price", Define::GetThousandCutValue(row.potential_PriceValue));
    potentialReOpenButton.SetString("coin", coin);
    potentialReOpenButton.SetString("price", Define::GetThousandCutValue(row.potential_RePriceValue));
    potentialLockIcon.SetColor(costume.isPotentialLock ? Color::Rgb(0xFFFFFF) : Define::deActivate_GrayColor);
}

// Has to follow each change of the style or of what is worn, since the tabs, the tiles and the
// hero all depend on them. It does not touch the shown costume's details, which UpdateCommonViewer
// draws.
void CostumePopup::UpdateAll() {
    swordTab.SetSelected(currentUserWeaponType == "Sword");
    axeTab.SetSelected(currentUserWeaponType == "Axe");
    spearTab.SetSelected(currentUserWeaponType == "Spear");
    maceTab.SetSelected(currentUserWeaponType == "Mace");
    for (CostumeUi* tile : tiles) {
        tile->UpdateCostumeUiViewer(currentUserWeaponType);
        tile->SetSelected(tile->costumeId() == currentCostumeId);
    }
    UpdateCostumePopupCharacter();
}

void CostumePopup::UpdateCostumePopupCharacter() {
    if (CLobbyDirectionManager* lobby = CLobbyDirectionManager::FindInstance()) {
        lobby->UpdateCostumeAppearance(currentUserWeaponType);
        lobby->UpdateWeaponAppearance(currentUserWeaponType, false);
    }
    // The style is a static member, so the lambda needs no capture. The hint looks at this style
    // alone: with a costume worn by "Sword" and none by "Axe", it shows on the "Axe" tab.
    const auto isWorn = [](const auto& entry) { return entry.second.equipmentState == currentUserWeaponType; };
    noCostumeHint.SetActive(std::ranges::none_of(User().dicCostumeDatas, isWorn));
}

void CostumePopup::OnClickEquipment() {
    if (currentCostumeId == 0) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    CGuideMissionManager::Instance().CheckGuideMission("Costume_Menu_Equiped_Costume", currentCostumeId);
    // A value comes back when the costume was taken from another style, and the toast names that
    // style. Without one, the change is made with no message.
    if (const std::optional<std::string> left = WearCostume(User(), currentCostumeId, currentUserWeaponType)) {
        ShowToast(
            Format(CDataManager::GetStrExTableLocale(TextId::CostumeMovedFromStyle), Define::GetItemSubTypeName(*left)),
            kMovedToastSeconds);
    }
    UpdateCommonViewer();
    UpdateAll();
}

void CostumePopup::OnClickPurchase() {
    if (currentCostumeId == 0) {
        return;
    }
    const CostumeTable& row = CDataManager::dicCostumeTable.At(currentCostumeId);
    const CostumeData& costume = User().dicCostumeDatas.At(currentCostumeId);
    // These two kinds of price only lead to another popup, so they return before the purchase test
    // and leave the player's data alone.
    if (PriceOf(row) == CostumePrice::Shop) {
        PlaySound(eSound::Common_Normal_Touch);
        ShopPopup::Open(eShopCategory::BattleAssistancePackage);
        return;
    }
    if (PriceOf(row) == CostumePrice::FirstCash) {
        PlaySound(eSound::Common_Normal_Touch);
        OpenPopup<FirstCashRewardPopup>().SetFirstCashRewardPopup();
        return;
    }
    if (const std::optional<Refusal> refusal = CheckCostumePurchase(User(), row)) {
        ShowRefusal(*refusal);
        return;
    }
    const std::string name = CDataManager::GetStrTableLocale(row.costumeTitleId);
    if (PriceOf(row) == CostumePrice::Coin) {
        OpenPopup<ContentsGainPopup>().SetContentsProductGain({ContentInfo{costume}}, name);
        // CheckCostumePurchase has passed by now, so the result is not looked at here, unlike in
        // the advert's callback, where it decides whether a gain is shown.
        BuyCostume(User(), row, logValue_Name);
        RedrawAfterPurchase();
        return;
    }
    // An advert's tap counts at once, but only while the game can reach its server; otherwise the server popup says
    // so and nothing is counted.
    UserData& user = User();
    // The popup may be closed before the advert ends, so the callback reaches it only through this
    // guarded action. Its other captures are copies of the names and references to the player's
    // data and the table row, none of which belong to the popup.
    Action redraw = WhileAlive([this] { RedrawAfterPurchase(); });
    CAdManager::ShowRewardedAd(eRewardAdsRemoveType::AdFree, [&user, &row, name, logName = logValue_Name, redraw] {
        // A false result means that the costume is not gained by this advert. The gain popup is
        // then left out, but the redraw below still runs.
        if (BuyCostume(user, row, logName)) {
            OpenPopup<ContentsGainPopup>().SetContentsProductGain({ContentInfo{user.dicCostumeDatas.At(row.costumeId)}},
                                                                  name);
        }
        redraw();
    });
}

// Shared by the coin purchase and the advert's callback. The latter can run much later, so this
// works from the members as they are at that time and takes no arguments.
void CostumePopup::RedrawAfterPurchase() {
    UpdateCommonViewer();
    UpdateAll();
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void CostumePopup::OnClickCostumeSetInfo() {
    PlaySound(eSound::Common_Normal_Touch);
    CGuideMissionManager::Instance().CheckGuideMission("Costume_Menu_Equiped_Costume_Set");
    OpenPopup<CostumeSetPopup>().SetCostumeSetPopup();
}

void CostumePopup::OnClickPotential(bool isReroll) {
    if (currentCostumeId == 0) {
        return;
    }
    const CostumeTable& row = CDataManager::dicCostumeTable.At(currentCostumeId);
    CostumeData& costume = User().dicCostumeDatas.At(currentCostumeId);
    // The first roll and the reroll differ only in which price of the row they use. The same price
    // goes to the test and to the roll, so what was checked is what is charged.
    const int price = isReroll ? row.potential_RePriceValue : row.potential_PriceValue;
    if (const std::optional<Refusal> refusal = CheckCostumeRoll(User(), row, costume, price)) {
        ShowRefusal(*refusal);
        return;
    }
    RollCostumePotential(User(), row, costume, price, logValue_Name);
    // Hidden first, so that a roll made while the last flash still shows plays it from the start.
    potentialEffect.SetActive(false);
    potentialEffect.SetActive(true);
    ShowToast(Format(CDataManager::GetStrExTableLocale(TextId::CostumePotentialRolled),
                     CDataManager::GetStrTableLocale(row.costumeTitleId)));
    UpdatePotentialPassive();
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void CostumePopup::OnClickPotentialLock() {
    if (currentCostumeId == 0) {
        return;
    }
    CostumeData& costume = User().dicCostumeDatas.At(currentCostumeId);
    // The same test decides in UpdatePotentialPassive whether the lock button shows, so a tap does
    // nothing for a costume without a lock.
    if (!HasPotentialLock(costume)) {
        return;
    }
    // The result is the state after the switch, which picks the toast.
    const bool isLocked = ToggleCostumeLock(User(), costume);
    ShowToast(
        CDataManager::GetStrExTableLocale(isLocked ? TextId::CostumePotentialLockOn : TextId::CostumePotentialLockOff));
    UpdatePotentialPassive();
}

void CostumePopup::OnClickCostumePotentialRatePopup() {
    if (currentCostumeId == 0) {
        return;
    }
    const EquipmentLimitTable range = PotentialRangeOf(CDataManager::dicCostumeTable.At(currentCostumeId));
    if (range.listPassiveSkillValuePercents.empty()) {
        return;
    }
    std::string lines;
    // Goes from the top band down to band 0 and skips those past the end of the list. With 3
    // percentages, bands 4 and 3 are skipped and 2, 1 and 0 are written. The names must have text
    // ids in a row, as band 2 takes PotentialBandFirst + 2.
    for (int band = kBandCount - 1; band >= 0; --band) {
        if (band < static_cast<int>(range.listPassiveSkillValuePercents.size())) {
            lines += CDataManager::GetStrExTableLocale(TextId::PotentialBandFirst + band) + "  " +
                     FormatPotentialBand(range, band) + "\n";
        }
    }
    rateText.SetText(lines);
    ratePanel.SetActive(true);
}

// An open rate panel takes the back press for itself and returns true. With the panel closed,
// false leaves the press to the caller.
bool CostumePopup::OnBackButton() {
    if (ratePanel.IsActiveSelf()) {
        ratePanel.SetActive(false);
        return true;
    }
    return false;
}

void CostumePopup::OnClickClose() {
    // Opened from the lobby, the wardrobe refreshes the guide mission and ignores any closeAction.
    // From elsewhere it runs the closeAction, if one was given.
    if (costumeOpenPosition == eCostumeOpenPosition::Lobby) {
        LobbyRefresh::actUpdateGuideMission();
    } else if (actCloseAction) {
        actCloseAction();
    }
    if (CLobbyDirectionManager* lobby = CLobbyDirectionManager::FindInstance()) {
        // The hero has been following the wardrobe's style, so "None" is passed in place of a
        // style on the way out. The base class closes the popup last, after the members have been
        // used.
        lobby->UpdateCostumeAppearance("None");
        lobby->UpdateWeaponAppearance("None", false);
    }
    CPopupBase::OnClickClose();
}

} // namespace varnok
