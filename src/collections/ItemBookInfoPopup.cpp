#include "collections/ItemBookInfoPopup.h"

#include "base/Format.h"
#include "collections/CollectionInsertPopup.h"
#include "core/CSoundManager.h"
#include "core/define/Grades.h"
#include "core/define/Names.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/collections/CollectionRules.h"
#include "rules/items/StatCompare.h"
#include "state/UserData.h"

namespace varnok {
namespace {

int FindTopLevel(const EquipmentStatTable& row) {
    const auto* byRarity = CDataManager::dicEnchantmentTable.Find(row.grade);
    const auto* levels = byRarity ? byRarity->Find(row.minGrade) : nullptr;
    return levels && !levels->empty() ? levels->front().maxLevel : 1;
}

} // namespace

void ItemBookInfoPopup::SetItemBookInfo(const EquipmentStatTable& row, bool isMax, InfoType type) {
    itemTable = &row;
    isMaxLevelStatus = isMax;
    infoType = type;
    const int level = isMaxLevelStatus ? FindTopLevel(row) : 1;
    bookItemData = MakeItem({.itemId = row.equipment_Id, .grade = row.minGrade, .itemLevel = level});
    levelViewButton.SetText(
        CDataManager::GetStrExTableLocale(isMaxLevelStatus ? TextId::FirstLevelView : TextId::MaxLevelView));
    levelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), level));
    ShowStats();

    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(row.equipment_Id);
    itemNameText.SetText(name ? CDataManager::GetStrTableLocale(name->equipmentName_TitleId) : "");
    itemNameText.SetColor(Define::GetGradeColor(row.minGrade));
    itemGradeText.SetText(Define::GetGradeName(row.minGrade) + "(" + Define::GetItemSubTypeName(row.equipment_SubType) +
                          ")");
    itemGradeImage.SetSprite(Define::GetGradeBg(row.minGrade, -1));
    itemImage.SetSprite(name ? name->resourceName : "None");
    mingradeStarView->SetStar(row.minGrade);
    const bool hasSet = name && !name->equipmnet_SetTitleId.empty() && name->equipmnet_SetTitleId != "None";
    itemSetNameRoot.SetActive(hasSet);
    if (hasSet) {
        itemSetNameText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::SetName),
                                       CDataManager::GetStrTableLocale(name->equipmnet_SetTitleId)));
    }
    levelViewButton.SetActive(infoType == InfoType::ItemBook);
    collectionInsertButton.SetActive(infoType == InfoType::Collection);
    Root().SetFlag("beige", infoType == InfoType::Collection);
}

void ItemBookInfoPopup::SetCollection(const CollectionTable& table, int index, bool isPossible) {
    collectionTable = &table;
    collectionIndex = index;
    isPossibleInsert = isPossible;
}

void ItemBookInfoPopup::ShowStats() {
    size_t shown = 0;
    for (const ComparedStat& line : CompareItemStats(CDataManager::userData(), *bookItemData)) {
        if (shown == itemApplyStatInfos.size()) {
            break;
        }
        if (line.value == 0 && line.valueText.empty()) {
            continue;
        }
        ComparedStat plain = line;
        plain.wornValue = ComparedStat::kNothingWorn; // A page of the book compares with nothing.
        itemApplyStatInfos[shown]->SetItemApplyStatInfo(plain);
        itemApplyStatInfos[shown++]->Root().SetActive(true);
    }
    for (; shown < itemApplyStatInfos.size(); ++shown) {
        itemApplyStatInfos[shown]->Root().SetActive(false);
    }
}

void ItemBookInfoPopup::OnClickMaxLevelStatus() {
    PlaySound(eSound::Common_Normal_Touch);
    SetItemBookInfo(*itemTable, !isMaxLevelStatus, InfoType::ItemBook);
}

void ItemBookInfoPopup::OnClickCollectionInsert() {
    if (!collectionTable) {
        return;
    }
    const std::optional<Refusal> refusal =
        FindInsertOpenRefusal(CDataManager::userData(), *collectionTable, collectionIndex, isPossibleInsert);
    if (refusal) {
        ShowToast(refusal->GetMessage());
        return;
    }
    const CollectionTable& table = *collectionTable;
    const int index = collectionIndex;
    const Slot<void()> refresh = actUpdateCollectionInfo;
    CloseThis();
    CollectionInsertPopup& insert = OpenPopup<CollectionInsertPopup>();
    insert.actUpdateCollectionInfo = refresh;
    insert.SetCollectionInsertPopup(table, index);
}

} // namespace varnok
