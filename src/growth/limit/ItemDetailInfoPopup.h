#pragma once

#include <array>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "state/records/ItemData.h"
#include "widgets/inventory/ItemSimpleSlot.h"

namespace varnok {

struct EquipmentLimitTable;
struct EquipmentStatTable;

/// A potential that a limit grade can roll, with its chance and range.
class LimitUpPassivePreView : public Widget {
public:
    using Widget::Widget;

    void SetLimitUpPassivePreview(const EquipmentLimitTable& row, int chance,
                                  std::function<void(const EquipmentLimitTable&)> actOpen);
    /// Opens the bands of this row's values.
    void OnClickPotentialRatePopup() { actOpenLimitUpPotentialRatePopup(*equipmentLimitTable); }

private:
    Label passiveType{this, "passiveType"};
    Label passiveRange{this, "passiveRange"};
    Button rateButton{this, "rateButton", [this] { OnClickPotentialRatePopup(); }};

    const EquipmentLimitTable* equipmentLimitTable = nullptr;
    std::function<void(const EquipmentLimitTable&)> actOpenLimitUpPotentialRatePopup;
};

/// One value band of a potential: its number, range and chance.
class CostumePotentialInfo : public Widget {
public:
    using Widget::Widget;

    void SetInfo(int band, std::string_view text);

private:
    Label bandText{this, "bandText"};
    Label rateText{this, "rateText"};
};

/// The value bands of one potential, over the previews.
class LimitUpPotentialRatePopup : public Widget {
public:
    using Widget::Widget;

    void OpenPopup(const EquipmentLimitTable& row);
    void OnClickClosePopup() { Root().SetActive(false); }

private:
    static constexpr size_t kBands = 5;
    std::array<Child<CostumePotentialInfo>, kBands> potentialInfos{
        {{this, "band0"}, {this, "band1"}, {this, "band2"}, {this, "band3"}, {this, "band4"}}};
    Button closeRateButton{this, "closeRateButton", [this] { OnClickClosePopup(); }};
};

/// What each limit grade of an item can roll.
class LimitUpDetailInfo : public Widget {
public:
    using Widget::Widget;

    void SetLimitUpDetailInfo(int itemId);
    void OnClickLimitUpGrade(int limitGrade);
    /// Hides the rate popup if it shows; false when there was nothing to hide.
    bool OnBackButton();

private:
    void UpdateLimitUpPassives();
    void OpenLimitUpPotentialRatePopup(const EquipmentLimitTable& row);

    static constexpr std::array kLimitGrades{7, 9, 11};
    std::array<Button, kLimitGrades.size()> gradeButtons{{{this, "gradeButton0", [this] { OnClickLimitUpGrade(7); }},
                                                          {this, "gradeButton1", [this] { OnClickLimitUpGrade(9); }},
                                                          {this, "gradeButton2", [this] { OnClickLimitUpGrade(11); }}}};
    Node limitUpPassivePreViewRoot{this, "limitUpPassivePreViewRoot"};
    Child<LimitUpPotentialRatePopup> limitUpPotentialRatePopup{this, "limitUpPotentialRatePopup"};

    int grade = 7;
    int itemId = 0;
    std::vector<LimitUpPassivePreView*> liPassivePreviews;
};

/// The kinds of item of a set, covered while the player owns none.
class ItemSetInfo_SmallPopup : public Widget {
public:
    using Widget::Widget;

    void SetItemSetInfo_SmallPopup(const EquipmentStatTable& equipmentStatTable);
    static bool IsHaveSetItem(int equimentId);

private:
    Label setNameText{this, "setNameText"};
    Node itemSimpleSlotRoot{this, "itemSimpleSlotRoot"};
    std::vector<ItemSimpleSlot*> liItemSimpleSlots;
};

/// A set step's bonus at the previewed total of limit-ups.
class LimitUpSetPassiveInfo : public Widget {
public:
    using Widget::Widget;

    void SetLimitUpSetPassiveInfo(int step, std::string_view passiveText);

private:
    Label setIndexText{this, "setIndexText"};
    Label passiveTypeText{this, "passiveTypeText"};
};

/// A set's bonus steps, which grow with the limit-ups of its worn pieces, at a total that the player picks.
class LimitUpSetPassiveDetailInfo : public Widget {
public:
    using Widget::Widget;

    void SetLimitUpSetPassiveDetailInfo(const EquipmentStatTable& row);
    void OnClickSetPassiveButton(int count);

private:
    static constexpr size_t kSteps = 4;
    /// A button for each step that a limit-up count opens, the first one chosen.
    void SetBasicInfo();
    void UpdateButtons();
    void SetLimitUpSetPassive();

    std::array<Button, kSteps> setCountButtons{{{this, "setCountButton0", [this] { OnClickSetCount(0); }},
                                                {this, "setCountButton1", [this] { OnClickSetCount(1); }},
                                                {this, "setCountButton2", [this] { OnClickSetCount(2); }},
                                                {this, "setCountButton3", [this] { OnClickSetCount(3); }}}};
    std::array<Child<LimitUpSetPassiveInfo>, kSteps> limitUpSetPassiveInfos{
        {{this, "setPassiveInfo0"}, {this, "setPassiveInfo1"}, {this, "setPassiveInfo2"}, {this, "setPassiveInfo3"}}};
    void OnClickSetCount(size_t button);

    const EquipmentStatTable* equipmentStatTable = nullptr;
    int setPassiveAllCount = 3;
    std::vector<int> liNeedPassiveAllCounts;
};

/// What an item can become: the potentials of its limit grades, and the pieces and limit-up bonuses of its set.
class ItemDetailInfoPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetItemDetialInfoPopup(const ItemData& item, const EquipmentStatTable& equipmentStatTable);
    bool OnBackButton() override { return limitUpDetailInfo->OnBackButton(); }

private:
    Child<LimitUpDetailInfo> limitUpDetailInfo{this, "limitUpDetailInfo"};
    Child<ItemSetInfo_SmallPopup> itemSetInfo_Small{this, "itemSetInfo_Small"};
    Child<LimitUpSetPassiveDetailInfo> limitUpSetPassiveDetailInfo{this, "limitUpSetPassiveDetailInfo"};
    Node setRoot{this, "setRoot"};

    ItemData itemData;
};

} // namespace varnok
