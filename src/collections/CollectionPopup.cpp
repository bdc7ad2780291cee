/*
 * Shows the collections of one grade tab and weapon type, each as a row with its slots. The popup
 * keeps the two filters, and `UpdateCollectionList` works out the marks and the rows from them and
 * the player's data. That same method is handed down as the refresh callback through
 * `CollectionInfo` and `CollectionSlot` to the details popup, so a change made there can redraw
 * the list. Rows and slots are spawned once, then refilled or hidden.
 */
#include "collections/CollectionPopup.h"

#include "base/Format.h"
#include "collections/ItemBookInfoPopup.h"
#include "core/CSoundManager.h"
#include "core/define/Colors.h"
#include "core/define/Grades.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "items/InventoryPopup.h"
#include "rules/collections/CollectionRules.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// The most slots that a group has.
constexpr int kSlotsPerRow = 5;
constexpr Color kUnfinishedColor = Color::Rgb(0xFFFF00);

} // namespace

void CollectionSlot::SetCollectionSlot(const CollectionTable& group, int index, bool isInsertState, bool isPossible,
                                       Action refresh) {
    // The slot keeps the address of the chart row for later taps, so the chart must stay in place
    // while the popup is open.
    table = &group;
    collectionIndex = index;
    isPossibleInsert = isPossible;
    actUpdateCollectionInfo = std::move(refresh);
    // The same index reads the group's ids, levels and grades, so the three lists must run in
    // parallel.
    const int itemId = group.liEquipmentIds[index];
    // A temporary item with nothing but its id set is enough to find the base row.
    const EquipmentStatTable* row = ItemData{.itemId = itemId}.FindBaseTable();
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(itemId);
    itemMinGradeBgImage.SetSprite(Define::GetGradeBg(row ? row->minGrade : 0, -1));
    itemImage.SetSprite(name ? name->resourceName : "None");
    itemLevelText.SetText(
        Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), group.liEquipmentLevels[index]));
    mingradeStarView->SetStar(group.liEquipmentGrades[index]);
    // Only a slot that can be filled now is left clear. A filled one has the overlay and the mark,
    // and one with no free item has the overlay alone.
    overlay.SetActive(isInsertState || !isPossibleInsert);
    completedMark.SetActive(isInsertState);
}

void CollectionSlot::OnClickItem() {
    const EquipmentStatTable* row = ItemData{.itemId = table->liEquipmentIds[collectionIndex]}.FindBaseTable();
    // An id without a base row has no details to show, so the tap is dropped before the sound.
    if (!row) {
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    ItemBookInfoPopup& info = OpenPopup<ItemBookInfoPopup>();
    info.SetItemBookInfo(*row, false, ItemBookInfoPopup::InfoType::Collection);
    info.SetCollection(*table, collectionIndex, isPossibleInsert);
    // The list's redraw is passed on, bound to this slot, so that the details popup can call for
    // it.
    info.actUpdateCollectionInfo.Set(*this, actUpdateCollectionInfo);
}

void CollectionInfo::SetCollectionInfo(const CollectionTable& table, Action refresh) {
    const UserData& user = CDataManager::userData();
    const CollectionData& group = user.dicCollectionDatas.At(table.collectionGroupId);
    collectionDescText.SetText(CDataManager::GetStrTableLocale(table.collectionDesc));
    collectionDescText.SetColor(Define::GetGradeColor(table.collectionGrade));
    passiveText.SetText(
        Format(CDataManager::GetStrTableLocale(table.collectionPassiveId), table.collectionPassiveValue));
    const int filled = CountFilledCollectionSlots(group);
    if (IsCollectionComplete(table, group)) {
        countText.SetText(CDataManager::GetStrExTableLocale(TextId::CollectionDone));
        countText.SetColor(Define::activate_GreenColor);
    } else {
        countText.SetText(
            Format(CDataManager::GetStrExTableLocale(TextId::CollectionCount), filled, table.collectionNeedCount));
        countText.SetColor(kUnfinishedColor);
    }
    // The slots are made on the first call only; later calls find all five and refill them.
    while (collectionSlots.size() < kSlotsPerRow) {
        collectionSlots.push_back(&Spawn<CollectionSlot>(slotRoot));
    }
    for (int i = 0; i < std::ssize(collectionSlots); ++i) {
        // A group that needs 3 items shows slots 0 to 2 and hides 3 and 4. The second test keeps
        // the index within the ids when the chart lists fewer than it needs; levels and grades
        // must be at least as long as what is shown.
        const bool isShown = i < table.collectionNeedCount && i < std::ssize(table.liEquipmentIds);
        collectionSlots[i]->Root().SetActive(isShown);
        if (isShown) {
            const bool isFilled = IsCollectionSlotFilled(group, i);
            // A filled slot is never marked as possible, even if the player has another free item
            // of that id.
            const bool isPossible = !isFilled && HasFreeItemOfId(user, table.liEquipmentIds[i]);
            collectionSlots[i]->SetCollectionSlot(table, i, isFilled, isPossible, refresh);
        }
    }
}

void CollectionPopup::SetCollectionPopup() {
    for (int i = 0; i < std::ssize(gradeCategoryButtons); ++i) {
        // Grades count from 1 and buttons from 0, so the third button chooses grade 3. The index
        // is captured by value because the loop variable is gone when the tap comes.
        gradeCategoryButtons[i].OnClick([this, i] { OnClickGradeCategory(i + 1); });
    }
    for (size_t i = 0; i < weaponTypeButtons.size() && i < kWeaponFilters.size(); ++i) {
        weaponTypeButtons[i].OnClick([this, i] { OnClickWeaponType(kWeaponFilters[i]); });
    }
    // This makes a stock of rows in advance; `UpdateCollectionList` adds more if a filter needs
    // them.
    while (liCollectionInfos.size() < COLLECTION_MAXE_COUNT) {
        liCollectionInfos.push_back(&Spawn<CollectionInfo>(collectionRoot.Content()));
    }
    const std::string worn = CDataManager::userData().GetWeaponSubType();
    // The book opens on the type of the weapon being worn, or on everything when there is none.
    currentWeaponType = worn.empty() ? "All" : worn;
    UpdateCollectionPopupView();
}

void CollectionPopup::OnClickGradeCategory(int grade) {
    // A tap on the tab already open changes nothing, so the player's place in the list is kept.
    if (grade == currentGradeCategory) {
        return;
    }
    currentGradeCategory = grade;
    UpdateCollectionPopupView();
    // Only a change of filter goes back to the top. The refresh after an insert calls
    // `UpdateCollectionList` directly and leaves the scroll position alone.
    collectionRoot.SetScrollOffset(0);
}

void CollectionPopup::OnClickWeaponType(std::string_view weaponType) {
    if (weaponType == currentWeaponType) {
        return;
    }
    currentWeaponType = weaponType;
    UpdateCollectionPopupView();
    collectionRoot.SetScrollOffset(0);
}

void CollectionPopup::OnClickInventoryPopup() {
    OpenPopup<InventoryPopup>().SetInventoryPopup(eInventoryOpenPosition::CollectionPopup);
}

void CollectionPopup::UpdateCollectionPopupView() {
    // The selected buttons are set here and not in `UpdateCollectionList`, because a refresh after
    // an insert does not change the filters.
    UpdateCollectionList();
    for (int i = 0; i < std::ssize(gradeCategoryButtons); ++i) {
        gradeCategoryButtons[i].SetSelected(i == currentGradeCategory - 1);
    }
    for (size_t i = 0; i < weaponTypeButtons.size() && i < kWeaponFilters.size(); ++i) {
        weaponTypeButtons[i].SetSelected(kWeaponFilters[i] == currentWeaponType);
    }
}

void CollectionPopup::UpdateCollectionList() {
    // The marks are found for the current grade, so they must be worked out again when the tab
    // changes as well as after an insert.
    const CollectionMarks marks = FindCollectionMarks(CDataManager::userData(), currentGradeCategory);
    for (int i = 0; i < std::ssize(gradeCategoryPossibleStates); ++i) {
        // The set holds grade numbers from 1, hence the step up from the index.
        gradeCategoryPossibleStates[i].SetActive(marks.gradeTabs.contains(i + 1));
    }
    for (size_t i = 0; i < weaponCategoryPossibleStates.size() && i < marks.weapons.size(); ++i) {
        weaponCategoryPossibleStates[i].SetActive(marks.weapons[i]);
    }
    std::vector<const CollectionTable*> listed;
    for (const auto& [id, table] : CDataManager::dicCollectionTable) {
        // The grade must always match; "All" lifts only the test of the weapon type.
        if (table.gradeCategory == currentGradeCategory &&
            (currentWeaponType == "All" || table.weaponType == currentWeaponType)) {
            listed.push_back(&table);
        }
    }
    while (liCollectionInfos.size() < listed.size()) {
        liCollectionInfos.push_back(&Spawn<CollectionInfo>(collectionRoot.Content()));
    }
    for (size_t i = 0; i < liCollectionInfos.size(); ++i) {
        // Rows beyond the listed ones are hidden and keep their old contents until a longer list
        // needs them.
        liCollectionInfos[i]->Root().SetActive(i < listed.size());
        if (i < listed.size()) {
            liCollectionInfos[i]->SetCollectionInfo(*listed[i], [this] { UpdateCollectionList(); });
        }
    }
}

} // namespace varnok
