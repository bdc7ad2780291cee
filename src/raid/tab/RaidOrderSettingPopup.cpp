/*
 * Lets the player choose which weapon style fights in each raid position. The order in the user's
 * data is the one shared state: a view changes it through the party rules, redraws from it and
 * then saves it. When a choice takes a style out of another position, the view calls back to the
 * popup, which redraws that position's view. The figure itself is drawn by a smaller view that the
 * raid tab uses as well.
 */
#include "raid/tab/RaidOrderSettingPopup.h"

#include "base/Format.h"
#include "core/CSpriteManager.h"
#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/raid/RaidEntry.h"
#include "rules/raid/RaidParty.h"
#include "state/UserData.h"
#include "widgets/figures/PlayerBase.h"

namespace varnok {
namespace {

// Indexed by position, so the order here must follow the party's, front to rear.
constexpr std::array<int, RaidOrderSettingPopup::kPositions> kShareTexts{
    TextId::RaidShareVanguard, TextId::RaidShareSecond, TextId::RaidShareThird, TextId::RaidShareRearguard};

} // namespace

void RaidCharacterInfoView::SetCharacterInfo(const UserData& user, std::string_view style) {
    userData = &user;
    weaponType = style;
    SetCharacterImage();
}

// Draws from the stored user and style. An empty position hides the whole figure and skips the
// lookups.
void RaidCharacterInfoView::SetCharacterImage() {
    if (weaponType == kNotEquipped) {
        characterRoot.SetActive(false);
        return;
    }
    characterRoot.SetActive(true);
    const CostumeData* costume = FindRaidCostume(*userData, weaponType);
    // Without a costume the id is 0 and the portrait is asked for with a null row.
    costumeId = costume ? costume->costumeId : 0;
    const CostumeTable* costumeRow = costume ? CDataManager::dicCostumeTable.Find(costume->costumeId) : nullptr;
    costumeImage.SetSprite(PlayerBase::PortraitOf(costumeRow));
    std::string weapon;
    const ItemData* item = FindRaidWeapon(*userData, weaponType);
    // Records whether a real weapon was found, before a costume's own weapon can replace the
    // picture below.
    isHavingWeapon = item != nullptr;
    if (item) {
        const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(item->itemId);
        weapon = name ? name->resourceName : "";
    }
    // A costume with a weapon of its own shows that one, though it does not count as a weapon worn.
    if (costumeRow && costumeRow->costumeType != "Default" && !costumeRow->costumeWearWeaponResName.empty()) {
        weapon = costumeRow->costumeWearWeaponResName;
    }
    // No weapon, or one without a name row, leaves the name empty, and the picture is hidden.
    weaponSprite.SetActive(!weapon.empty());
    weaponSprite.SetSprite(weapon);
}

// May be called again for the same view: it replaces the callback and draws everything anew.
void RaidCharacterOrderView::SetCharacterOrderView(UserData& user, int index, std::function<void(int)> action) {
    userData = &user;
    characterOrderIndex = index;
    actUpdateOtherView = std::move(action);
    characterOrderNameText.SetText(Define::GetCharacterOrderName(index));
    Redraw();
}

// Every path closes the selection list first, so a finished choice also shuts it. An empty
// position then shows only its placeholder, and the rest keeps its old content out of sight.
void RaidCharacterOrderView::Redraw() {
    const std::string& weaponType = userData->raidCharacterOrderData.liRaidChracterOrder.at(characterOrderIndex);
    characterSelectListRoot.SetActive(false);
    const bool isEmpty = weaponType == kNotEquipped;
    raidCharacterInfoView->SetActive(!isEmpty);
    characterEmptyRoot.SetActive(isEmpty);
    characterCurrentWeaponRoot.SetActive(!isEmpty);
    clearButton.SetActive(!isEmpty);
    if (isEmpty) {
        return;
    }
    SetCharacterImage();
    currentWeaponImage.SetSprite(CSpriteManager::GetDynamicSprites(weaponType));
    currentWeaponNameText.SetText(Define::GetWeaponSimpleName(weaponType));
}

void RaidCharacterOrderView::SetCharacterImage() {
    raidCharacterInfoView->SetCharacterInfo(
        *userData, userData->raidCharacterOrderData.liRaidChracterOrder.at(characterOrderIndex));
}

// The open list belongs to this view, so the view is moved last among its siblings to be drawn
// over its neighbours.
void RaidCharacterOrderView::OnClickSelectCharacter() {
    characterSelectListRoot.SetActive(true);
    Root().SetAsLastSibling();
}

void RaidCharacterOrderView::OnClickCloseSelectList() {
    characterSelectListRoot.SetActive(false);
}

void RaidCharacterOrderView::OnClickWeaponType(std::string_view weaponType) {
    RaidCharacterOrderData& order = userData->raidCharacterOrderData;
    // The rule changes the order and may name the position that the style left. If a style moves
    // from position 2 to 0, view 2 is redrawn through the popup and this view below. The test
    // against its own index also keeps this view from replacing its callback while that is
    // running.
    if (const std::optional<int> left = ChooseRaidCharacter(order, characterOrderIndex, weaponType);
        left && *left != characterOrderIndex) {
        actUpdateOtherView(*left);
    }
    Redraw();
    // One save after both positions have changed, so the stored order is never half of a move.
    userData->SetRaidCharacterOrderData(true);
}

// Redraws and saves only if the rule reports a change.
void RaidCharacterOrderView::OnClickCharacterClear() {
    if (ClearRaidCharacter(userData->raidCharacterOrderData, characterOrderIndex)) {
        Redraw();
        userData->SetRaidCharacterOrderData(true);
    }
}

// Serves both the first opening and the return from the inventory or the costumes, so each view
// reads the current gear again.
void RaidOrderSettingPopup::SetRaidOrderSettingPopup(UserData& user) {
    userData = &user;
    for (int i = 0; i < kPositions; ++i) {
        raidCharacterOrderViews[i]->SetCharacterOrderView(user, i,
                                                          [this](int index) { UpdateOtherCharacterView(index); });
        characterOrderExplains[i].SetText(
            Format(CDataManager::GetStrExTableLocale(kShareTexts[i]), GetPositionDamageRate(i)));
    }
    characterRoot.SetActive(true);
}

// Hands the view a fresh callback of the same kind, so it can in turn report a position that it
// empties.
void RaidOrderSettingPopup::UpdateOtherCharacterView(int index) {
    raidCharacterOrderViews.at(index)->SetCharacterOrderView(*userData, index,
                                                             [this](int other) { UpdateOtherCharacterView(other); });
}

// The figures are hidden while the inventory is up; the action passed along refills all the views
// and shows them again. With no opener set, the tap does nothing.
void RaidOrderSettingPopup::OnClickInventoryPopup() {
    if (actOpenInventory) {
        characterRoot.SetActive(false);
        actOpenInventory([this] { SetRaidOrderSettingPopup(*userData); });
    }
}

// Works as the inventory does, so a newly worn costume appears once the callback runs.
void RaidOrderSettingPopup::OnClickCostumePopup() {
    if (actOpenCostumes) {
        characterRoot.SetActive(false);
        actOpenCostumes([this] { SetRaidOrderSettingPopup(*userData); });
    }
}

} // namespace varnok
