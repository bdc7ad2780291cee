#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/popups/CPopupBase.h"

namespace varnok {

struct EquipmentStatTable;

/// One entry of the item book: grey until its id is found, with a gem mark while its reward waits.
class ItemBookSlot : public Widget {
public:
    using Widget::Widget;

    void SetItemBookSlot(const EquipmentStatTable& row, Action actUpdateItemBookPopup);

private:
    void OnClickItemBook();

    Picture itemMinGradeBgImage{this, "itemMinGradeBgImage"};
    Picture itemImage{this, "itemImage"};
    Node greyCover{this, "greyCover"};
    Node itemBookGainGemRoot{this, "itemBookGainGemRoot"};
    Button slotButton{this, "slotButton", [this] { OnClickItemBook(); }};

    const EquipmentStatTable* row = nullptr;
    Action actUpdateItemBookPopup;
};

/// The item book, by sub type, with its claims one by one and all at once. Its collection tab is not open.
class BookPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetBookPopup();
    void OnClickClose() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    static constexpr std::array<std::string_view, 8> kSubTypes = {"Sword", "Axe",   "Spear",    "Mace",
                                                                  "Armor", "Shoes", "Necklace", "Ring"};

    void OnClickItemSubCategory(std::string_view subType);
    void OnClickAllGainItemBookReward();
    void SetItemBookSlot();
    void UpdateAllRewardGainButtonState();

    List itemBookSlotRoot{this, "itemBookSlotRoot"};
    Button itemBookTab{this, "itemBookTab", [] { OnClickItemBookTab(); }};
    Button collectionTab{this, "collectionTab", [this] { OnClickCollectionTab(); }};
    Button allRewardGainButton{this, "allRewardGainButton", [this] { OnClickAllGainItemBookReward(); }};
    std::vector<Button> categoryButtons = BindAll<Button>(this, "category");

    static void OnClickItemBookTab();
    void OnClickCollectionTab();

    std::string itemSubType{kSubTypes[0]};
    std::vector<ItemBookSlot*> liItemBookSlots;
};

} // namespace varnok
