#pragma once

#include <string_view>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "widgets/inventory/ItemSimpleSlot.h"

namespace varnok {

class SelectedGachaPopup;
struct EquipmentStatTable;

/// One kind of equipment that a select box offers, shown as any kind of item is. A tap asks before it is taken.
class ItemSelectedGachaSlot : public ItemSimpleSlot {
public:
    using ItemSimpleSlot::ItemSimpleSlot;

    void SetItemSelectedGachaSlot(SelectedGachaPopup& popup, const EquipmentStatTable& row, Action actSelect);
    void OnClickPurchaseCheck();
    void SetPurchase();
    void OnCancel();

private:
    Button button{this, "button", [this] { OnClickPurchaseCheck(); }};

    Weak<SelectedGachaPopup> m_selectedGachaPopup;
    const EquipmentStatTable* equipmentStatTable = nullptr;
    Action actSelect;
    bool isConfirming = false;
};

/// Lets the player choose one kind of equipment of a rarity, and perhaps of one main type, and gives it at once.
/// Stages, mail, attendance, the shop and the composition open it.
class SelectedGachaPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `itemGradeMainType` is a grade word, alone ("Legend") or with a main type ("Legend_Weapon"); `title` is the
    /// text itself. Without a select action the popup can be left only by a pick, unless it offers nothing.
    void SetSelectedGachaPopup(std::string_view itemGradeMainType, std::string_view title, Action actSelect = {},
                               Action actClose = {});

    void OnClickClose() override;
    /// Eaten, and does nothing unless the close button shows.
    bool OnBackButton() override;

    int SlotCount() const { return static_cast<int>(liSlots.size()); }

private:
    Routine ShowSlots();

    Label packageName{this, "titleText"};
    Label selectItemName{this, "selectItemName"};
    Node closeButton{this, "closeButton"};
    List slotList{this, "slotList"};

    std::vector<Weak<ItemSelectedGachaSlot>> liSlots;
    Action actClose;
    bool isBackClosing = false;
};

} // namespace varnok
