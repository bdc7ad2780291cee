#pragma once

#include <array>
#include <vector>

#include "engine/Slot.h"
#include "state/records/ItemData.h"
#include "widgets/MingradeStarView.h"
#include "widgets/PassiveSkill.h"

namespace varnok {

/// One stat of the item panel.
class ItemApplyStatInfo : public Widget {
public:
    using Widget::Widget;

    void SetItemApplyStatInfo(const struct ComparedStat& stat);

private:
    Label statTitleText{this, "statTitleText"};
    Label statValueText{this, "statValueText"};
};

/// An item's looks and its stats, as the bag's panel and the item book's page show them. Their templates name the
/// parts alike.
class ItemInfoView {
public:
    explicit ItemInfoView(Widget* holder);

    /// `frameGrade` is the star grade that the rarity's frame shows, or -1 for the plain frame. Unless `isComparing`,
    /// the stats are the item's own, set beside nothing.
    void SetItemInfoView(const ItemData& item, int frameGrade, bool isComparing);

private:
    void SetItemStats(const ItemData& item, bool isComparing);

    Label itemNameText;
    Label itemGradeText;
    Picture itemGradeImage;
    Picture itemImage;
    Label levelText;
    Child<MingradeStarView> mingradeStarView;
    Node itemSetNameRoot;
    Label itemSetNameText;
    std::array<Child<ItemApplyStatInfo>, 5> itemApplyStatInfos;
};

/// The panel of one owned item inside the bag: its looks, its stats against the worn item, and what can be done with
/// it. It is part of the bag's screen, never a popup of its own.
class ItemInfoPopup : public Widget {
public:
    using Widget::Widget;

    void SetItemInfo(const ItemPtr& item);
    const ItemPtr& GetItemData() const { return itemData; }

    /// The bag's: the panel closes through it.
    Slot<void()> actClose;
    /// The bag's: the grid and the worn set are drawn again.
    Slot<void()> actRefresh;
    /// The bag's: run once the item is worn and the panel has closed.
    Slot<void(const ItemPtr&)> actEquipped;

private:
    void SetItemSetPassive();
    void SetLimitUpPassive();
    void SetItemSlotViewer();
    void SetAllButtons();

    void OnClickEquip();
    void OnClickEquipmentClear();
    void OnClickLock();
    void OnClickSell();
    void SetItemSell();
    void OnClickLevelUpgrade();
    void OnClickGradeUpgrade();
    void OnClickLimitUp();
    void OnClickPotential();
    void OnClickItemDetailInfo();

    ItemInfoView view{this};
    Node setPassiveRoot{this, "setPassiveRoot"};
    // Row k - 2 is the step of k pieces.
    std::array<Child<PassiveSkill>, 4> liPassiveSkills{
        {{this, "setPassive0"}, {this, "setPassive1"}, {this, "setPassive2"}, {this, "setPassive3"}}};
    Node limitUpPassiveRoot{this, "limitUpPassiveRoot"};
    std::array<Child<LimitUpgradePassiveInfo>, ItemData::kLimitUpSlots> liLimitUpPassiveInfos{
        {{this, "potentialLine0"}, {this, "potentialLine1"}, {this, "potentialLine2"}}};
    Picture lockImage{this, "lockImage"};
    Button lockButton{this, "lockButton", [this] { OnClickLock(); }};
    Button sellButton{this, "sellButton", [this] { OnClickSell(); }};
    Button equipButton{this, "equipButton", [this] { OnClickEquip(); }};
    Button equipmentClearButton{this, "equipmentClearButton", [this] { OnClickEquipmentClear(); }};
    Button infoCloseButton{this, "infoCloseButton", [this] { actClose(); }};
    Button levelUpgradeButton{this, "levelUpgradeButton", [this] { OnClickLevelUpgrade(); }};
    Button gradeUpButton{this, "gradeUpButton", [this] { OnClickGradeUpgrade(); }};
    Button limitUpButton{this, "limitUpButton", [this] { OnClickLimitUp(); }};
    Button potentialButton{this, "potentialButton", [this] { OnClickPotential(); }};
    Button itemDetailInfoButton{this, "itemDetailInfoButton", [this] { OnClickItemDetailInfo(); }};

    ItemPtr itemData;
};

} // namespace varnok
