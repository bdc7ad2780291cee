/*
 * Draws the panel of one owned item in the bag and carries out what its buttons ask for.
 * SetItemInfo stores the item, and the drawing steps and item buttons read it from itemData, so a
 * non-null item must be set before they run. ItemInfoView draws the looks and stats, while the
 * panel adds the set and limit-up passives and decides which buttons show. Handlers that equip,
 * take off, lock or sell change the user's data first and then call the bag's slots; where both
 * are called, actRefresh comes before actClose.
 */
#include "items/ItemInfoPopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Grades.h"
#include "core/define/Names.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/equipment/GradeUpgradePopup.h"
#include "growth/equipment/LevelUpgradePopup.h"
#include "growth/limit/ItemDetailInfoPopup.h"
#include "growth/limit/LimitUpPotentialPopup.h"
#include "growth/limit/LimitUpgradePopup.h"
#include "items/InventoryPopup.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/items/ItemActions.h"
#include "rules/items/StatCompare.h"
#include "rules/stats/WornItems.h"
#include "rules/upgrades/EquipmentLevel.h"
#include "rules/upgrades/LimitUp.h"
#include "state/StateSlots.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr float kWrongStyleSeconds = 0.85f;
constexpr int kFirstSetStep = 2;
constexpr float kTakenOffSeconds = 1;
constexpr Color kLockedTint = Color::Rgb(0xFFFFFF);
constexpr Color kUnlockedTint = Color::Rgb(0x808080);
constexpr Color kFixedStatColor = Color::Rgb(0xFFFFFF);
constexpr Color kGrowingStatColor = Color::Rgb(0x00FF00);
constexpr Color kUpgradeCriticalColor = Color::Rgb(0x00CFFF);

// Does nothing when no guide manager is found, so the handlers can report without checking first.
void ReportGuide(std::string_view key) {
    if (CGuideMissionManager* guide = CGuideMissionManager::FindInstance()) {
        guide->CheckGuideMission(key, 0, 1, false);
    }
}

} // namespace

void ItemApplyStatInfo::SetItemApplyStatInfo(const ComparedStat& stat) {
    statTitleText.SetText(Define::GetStatTypeName(stat.statType));
    statValueText.SetRichText(FormatComparedStat(stat));
    // A critical upgrade wins over a fixed stat: a line with both flags gets
    // kUpgradeCriticalColor, and only a line with neither gets kGrowingStatColor.
    statValueText.SetColor(stat.isUpgradeCritical ? kUpgradeCriticalColor
                           : stat.isFixedStat     ? kFixedStatColor
                                                  : kGrowingStatColor);
}

ItemInfoView::ItemInfoView(Widget* holder)
    : itemNameText(holder, "itemNameText"),
      itemGradeText(holder, "itemGradeText"),
      itemGradeImage(holder, "itemGradeImage"),
      itemImage(holder, "itemImage"),
      levelText(holder, "levelText"),
      mingradeStarView(holder, "mingradeStarView"),
      itemSetNameRoot(holder, "itemSetNameRoot"),
      itemSetNameText(holder, "itemSetNameText"),
      itemApplyStatInfos{{{holder, "statLine0"},
                          {holder, "statLine1"},
                          {holder, "statLine2"},
                          {holder, "statLine3"},
                          {holder, "statLine4"}}} {}

void ItemInfoView::SetItemInfoView(const ItemData& item, int frameGrade, bool isComparing) {
    const EquipmentStatTable& row = item.GetStatTable();
    // An item without a row in the name table still draws: its name is blank, its picture is
    // "None" and its set line stays hidden.
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(item.itemId);
    itemNameText.SetText(name ? CDataManager::GetStrTableLocale(name->equipmentName_TitleId) : "");
    // Both an empty id and the word "None" mean that there is no set. The null test on name must
    // come first, as the other two read through it.
    const bool hasSet = name && !name->equipmnet_SetTitleId.empty() && name->equipmnet_SetTitleId != "None";
    itemSetNameRoot.SetActive(hasSet);
    if (hasSet) {
        itemSetNameText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::SetName),
                                       CDataManager::GetStrTableLocale(name->equipmnet_SetTitleId)));
    }
    itemGradeImage.SetSprite(Define::GetGradeBg(row.minGrade, frameGrade));
    itemImage.SetSprite(name ? name->resourceName : "None");
    levelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), item.itemLevel));
    itemNameText.SetColor(Define::GetGradeColor(row.minGrade));
    itemGradeText.SetColor(Define::GetGradeColor(row.minGrade));
    itemGradeText.SetText(Define::GetGradeName(row.minGrade) + "(" + Define::GetItemSubTypeName(row.equipment_SubType) +
                          ")");
    mingradeStarView->SetStar(item.grade);
    SetItemStats(item, isComparing);
}

// Packs the lines worth showing into the fixed rows from the top. `shown` counts the rows filled
// so far, so a skipped line leaves no gap: of seven lines with two empty ones, five fill the rows,
// and with three useful lines rows 3 and 4 are hidden.
void ItemInfoView::SetItemStats(const ItemData& item, bool isComparing) {
    size_t shown = 0;
    // Each line is a copy, so overwriting wornValue below affects this drawing only.
    for (ComparedStat line : CompareItemStats(CDataManager::userData(), item)) {
        if (shown == itemApplyStatInfos.size()) {
            break;
        }
        // A zero is skipped only if it has no text either; a line that speaks through valueText
        // must still appear.
        if (line.value == 0 && line.valueText.empty()) {
            continue;
        }
        if (!isComparing) {
            line.wornValue = ComparedStat::kNothingWorn;
        }
        itemApplyStatInfos[shown]->SetItemApplyStatInfo(line);
        itemApplyStatInfos[shown++]->Root().SetActive(true);
    }
    // Rows keep what an earlier item put there, so the unused ones must be switched off on each
    // call.
    for (; shown < itemApplyStatInfos.size(); ++shown) {
        itemApplyStatInfos[shown]->Root().SetActive(false);
    }
}

void ItemInfoPopup::SetItemInfo(const ItemPtr& item) {
    itemData = item;
    SetItemSetPassive();
    SetLimitUpPassive();
    SetItemSlotViewer();
}

// Puts each set step that has a passive into its own row. The rows are all hidden first, because
// steps skipped below would otherwise leave the previous item's row showing. The root shows only
// if at least one row was filled.
void ItemInfoPopup::SetItemSetPassive() {
    const EquipmentStatTable& row = itemData->GetStatTable();
    const UserData& user = CDataManager::userData();
    const int wornCount = ExtentionMethod::GetEquipmentItemSetCount(user, row.setGroupId,
                                                                    user.currentEquipmentTypeData.currentEquipmentType);
    bool hasAny = false;
    for (Child<PassiveSkill>& passive : liPassiveSkills) {
        passive->Root().SetActive(false);
    }
    for (const auto& [step, parts] : row.dicSetPassiveParts) {
        // A step below 2 wraps round to a huge unsigned index, so index is used only after both
        // bounds are tested. Step 1 fails the first test; step 6 gives index 4 and fails against
        // the four rows.
        const size_t index = static_cast<size_t>(step - kFirstSetStep);
        if (step < kFirstSetStep || index >= liPassiveSkills.size() || parts.setPassiveParts_Id.empty() ||
            parts.setPassiveParts_Id == "None") {
            continue;
        }
        liPassiveSkills[index]->SetItemSetPassiveSkill(row, wornCount, step, parts, false);
        liPassiveSkills[index]->Root().SetActive(true);
        hasAny = true;
    }
    setPassiveRoot.SetActive(hasAny);
}

void ItemInfoPopup::SetLimitUpPassive() {
    const EquipmentStatTable& row = itemData->GetStatTable();
    const auto first = row.dicLimitUpParts.find(LimitUp::kFirstGrade);
    // The root follows the first limit-up grade alone, whatever the later grades hold.
    limitUpPassiveRoot.SetActive(first != row.dicLimitUpParts.end() && first->second.limitUpPassiveGroupId != 0);
    size_t slot = 0;
    for (const auto& [grade, parts] : row.dicLimitUpParts) {
        if (slot == liLimitUpPassiveInfos.size()) {
            break;
        }
        LimitUpgradePassiveInfo& line = *liLimitUpPassiveInfos[slot];
        line.Root().SetActive(parts.limitUpPassiveGroupId != 0);
        if (parts.limitUpPassiveGroupId != 0) {
            const std::string& type = itemData->liLimitUpPassiveType[slot];
            // A slot whose type is kEmptyLimitUp is not open, and its value is passed as 0 instead
            // of being read from the item.
            const bool isOpen = type != ItemData::kEmptyLimitUp;
            line.SetLimitUpgradePassiveSkillInfo(isOpen, static_cast<int>(slot), type,
                                                 isOpen ? itemData->liLimitUpPassiveValues[slot] : 0, false);
        }
        // Advances for a grade without a passive too, so that slot stays the right index into the
        // item's passive types and values. If the second of three grades has none, its row is
        // hidden and the third still reads entry 2.
        ++slot;
    }
    for (; slot < liLimitUpPassiveInfos.size(); ++slot) {
        liLimitUpPassiveInfos[slot]->Root().SetActive(false);
    }
}

void ItemInfoPopup::SetItemSlotViewer() {
    view.SetItemInfoView(*itemData, itemData->grade, true);
    SetAllButtons();
}

// Works out every state-dependent button from the item, so it must run again after a change such
// as a lock toggle. A worn item can be taken off but not sold, and a lock hides the sell button as
// well.
void ItemInfoPopup::SetAllButtons() {
    lockImage.SetColor(itemData->isLock ? kLockedTint : kUnlockedTint);
    const bool isWorn = itemData->IsEquipped();
    sellButton.SetActive(!isWorn && !itemData->isLock);
    equipButton.SetActive(!isWorn);
    equipmentClearButton.SetActive(isWorn);
    // An item at its highest level goes on to the grade-up; the chart's last grade has nowhere to go.
    const bool isMaxLevel = itemData->itemLevel >= MaxLevelOf(FindLevelRows(*itemData));
    // Level-up and grade-up never show together: with a highest level of 30, an item at 29 offers
    // only the level-up, and at 30 only the grade-up, provided CanGradeUpgrade agrees.
    levelUpgradeButton.SetActive(!isMaxLevel);
    gradeUpButton.SetActive(isMaxLevel && CanGradeUpgrade(*itemData));
    const EquipmentStatTable& row = itemData->GetStatTable();
    limitUpButton.SetActive(LimitUp::IsOffered(*itemData));
    // Shown even before the first limit-up; OnClickPotential then answers the press with a toast
    // instead of opening its popup.
    potentialButton.SetActive(row.isPossibeLimitUp);
    itemDetailInfoButton.SetActive(row.isPossibeLimitUp || row.setGroupId != 0);
}

void ItemInfoPopup::OnClickLimitUp() {
    PlaySound(eSound::Common_Normal_Touch);
    OpenPopup<LimitUpgradePopup>().SetLimitUpgradePopup(itemData, WhileAlive([this] { actClose(); }));
}

void ItemInfoPopup::OnClickPotential() {
    PlaySound(eSound::Common_Normal_Touch);
    if (itemData->grade < LimitUp::kFirstGrade) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::PotentialNeedsLimitUp));
        return;
    }
    // This callback redraws only the passive lines and leaves the panel open, unlike the one in
    // OnClickLimitUp, which closes it.
    OpenPopup<LimitUpPotentialPopup>().SetLimitUpPotentialPopup(itemData, WhileAlive([this] { SetLimitUpPassive(); }));
}

void ItemInfoPopup::OnClickItemDetailInfo() {
    PlaySound(eSound::Common_Normal_Touch);
    OpenPopup<ItemDetailInfoPopup>().SetItemDetialInfoPopup(*itemData, itemData->GetStatTable());
}

void ItemInfoPopup::OnClickLevelUpgrade() {
    PlaySound(eSound::Common_Normal_Touch);
    OpenPopup<LevelUpgradePopup>().SetLevelUpgradePopup(itemData);
}

void ItemInfoPopup::OnClickGradeUpgrade() {
    PlaySound(eSound::Common_Normal_Touch);
    OpenPopup<GradeUpgradePopup>().SetGradeUpgradePopup(itemData);
}

// The general key and the weapon key are reported before CheckEquip, so a refused press reports
// them too. The armour and accessory keys are reported only once the check has passed.
void ItemInfoPopup::OnClickEquip() {
    PlaySound(eSound::Equipment_Equip_Touch);
    ReportGuide("Equipment_Menu_Equiped");
    const std::string mainType = itemData->GetStatTable().equipment_MainType;
    if (mainType == "Weapon") {
        ReportGuide("Equipment_Menu_Equiped_Weapon");
    }
    UserData& userData = CDataManager::userData();
    if (const std::optional<Refusal> refusal = CheckEquip(userData, *itemData)) {
        ShowToast(refusal->GetMessage(), kWrongStyleSeconds);
        InventoryPopup::actCheckWeaponTypeSwapGuide(itemData->GetStatTable().equipment_SubType);
        return;
    }
    if (mainType == "Defense") {
        ReportGuide("Equipment_Menu_Equiped_Armor");
    } else if (mainType == "Accessory") {
        ReportGuide("Equipment_Menu_Equiped_Accessory");
    }
    // Holds its own reference, because actRefresh and actClose run the bag's code, which may
    // change itemData, and actEquipped must still get the item just worn.
    const ItemPtr worn = itemData;
    EquipItem(userData, worn);
    StateSlots::actEquipmentCleared();
    actRefresh();
    actClose();
    actEquipped(worn);
}

void ItemInfoPopup::OnClickEquipmentClear() {
    PlaySound(eSound::Common_Normal_Touch);
    UserData& userData = CDataManager::userData();
    // Asked before UnequipItem, while the item is still on. The notice only informs: the removal
    // goes ahead either way.
    if (const std::optional<Refusal> notice = FindUnequipNotice(userData, *itemData)) {
        ShowToast(notice->GetMessage(), kTakenOffSeconds, eCommonTextPopupType::ClickUnlockType_SizeBig);
    }
    UnequipItem(userData, itemData);
    StateSlots::actEquipmentCleared();
    actRefresh();
    actClose();
}

void ItemInfoPopup::OnClickLock() {
    PlaySound(eSound::Common_Normal_Touch);
    ToggleLock(CDataManager::userData(), itemData);
    // The panel stays open after a toggle, and the lock decides both the tint of lockImage and
    // whether sellButton shows.
    SetAllButtons();
    actRefresh();
}

void ItemInfoPopup::OnClickSell() {
    PlaySound(eSound::Common_Normal_Touch);
    if (!NeedsSellConfirm(*itemData)) {
        SetItemSell();
        return;
    }
    // The answer may come after the bag has changed: it sells the item it asked about, if that is still there.
    const auto sell = WhileAlive([this, item = itemData] {
        if (itemData == item) {
            SetItemSell();
        }
    });
    OpenPopup<ReconfirmTextPopup>().SetReconfirmText(CDataManager::GetStrExTableLocale(TextId::SellQuestion), sell);
}

void ItemInfoPopup::SetItemSell() {
    // A failed sale returns before the panel, its item or the coin display is touched.
    if (!SellItem(CDataManager::userData(), itemData)) {
        return;
    }
    PlaySound(eSound::Equipment_Sell_Complete);
    // Cleared before the bag's slots run, so GetItemData no longer hands them the sold item. It
    // also makes a late answer to the sell question do nothing, as the item it holds no longer
    // matches.
    itemData = nullptr;
    actRefresh();
    CPopupManager::Instance().UpdateGameBasicCoins();
    actClose();
}

} // namespace varnok
