/*
 * Lays out the collection book as nested widgets: a popup with a grade tab and a weapon filter, a
 * row for a group, and a slot for a required item. Row and slot are both filled with a table and
 * an `actUpdateCollectionInfo` callback, which gives a slot a way to report a change to whoever
 * filled it. The chosen grade and weapon live in the popup, so they outlast a refill of the rows.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "widgets/MingradeStarView.h"

namespace varnok {

struct CollectionTable;

/// One required item of a group: filled, fillable or wanting.
class CollectionSlot : public Widget {
public:
    using Widget::Widget;

    void SetCollectionSlot(const CollectionTable& table, int index, bool isInsertState, bool isPossibleInsert,
                           Action actUpdateCollectionInfo);

private:
    void OnClickItem();

    Picture itemMinGradeBgImage{this, "itemMinGradeBgImage"};
    Picture itemImage{this, "itemImage"};
    Label itemLevelText{this, "itemLevelText"};
    Child<MingradeStarView> mingradeStarView{this, "mingradeStarView"};
    Node overlay{this, "overlay"};
    Node completedMark{this, "completedMark"};
    // The lambda holds `this`, so the slot must stay at one address for as long as its button can
    // be tapped.
    Button slotButton{this, "slotButton", [this] { OnClickItem(); }};

    // A raw pointer, null until assigned: the table belongs to someone else and must outlive its
    // use here.
    const CollectionTable* table = nullptr;
    int collectionIndex = 0;
    bool isPossibleInsert = false;
    Action actUpdateCollectionInfo;
};

/// One group of the collection book: what it asks, what it gives, and how far it is.
class CollectionInfo : public Widget {
public:
    using Widget::Widget;

    void SetCollectionInfo(const CollectionTable& table, Action actUpdateCollectionInfo);

private:
    Label collectionDescText{this, "collectionDescText"};
    Label passiveText{this, "passiveText"};
    Label countText{this, "countText"};
    Node slotRoot{this, "slotRoot"};
    std::vector<CollectionSlot*> collectionSlots;
};

/// The collection book: groups by grade tab and weapon, with marks where an owned item can fill a slot.
class CollectionPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetCollectionPopup();

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    static constexpr int COLLECTION_MAXE_COUNT = 40;
    static constexpr std::array<std::string_view, 5> kWeaponFilters = {"Sword", "Axe", "Spear", "Mace", "All"};

    void OnClickGradeCategory(int grade);
    void OnClickWeaponType(std::string_view weaponType);
    void UpdateCollectionList();
    void UpdateCollectionPopupView();

    List collectionRoot{this, "collectionRoot"};
    Button inventoryButton{this, "inventoryButton", [this] { OnClickInventoryPopup(); }};
    std::vector<Button> gradeCategoryButtons = BindAll<Button>(this, "gradeTab");
    std::vector<Node> gradeCategoryPossibleStates = BindAll<Node>(this, "gradeMark");
    std::vector<Button> weaponTypeButtons = BindAll<Button>(this, "weaponTab");
    std::vector<Node> weaponCategoryPossibleStates = BindAll<Node>(this, "weaponMark");

    void OnClickInventoryPopup();

    int currentGradeCategory = 1;
    // The same spelling as the last entry of `kWeaponFilters`; the two have to change together.
    std::string currentWeaponType{"All"};
    std::vector<CollectionInfo*> liCollectionInfos;
};

} // namespace varnok
