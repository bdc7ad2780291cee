#pragma once

#include <array>
#include <functional>

#include "core/popups/CPopupBase.h"
#include "growth/limit/LimitUpItemView.h"
#include "state/records/ItemData.h"

namespace varnok {

/// One potential of an item, with its lock and its reroll.
class LimitUpPotentialInfo : public Widget {
public:
    using Widget::Widget;

    /// `actUpdateBasicCoin` belongs to the popup that holds this panel.
    void SetLimitUpPotentialInfo(size_t index, const ItemPtr& item, std::function<void()> actUpdateBasicCoin);

private:
    void SetButtons();
    void UpdatePassiveState();
    void OnClickLock();
    void OnClickReopen();

    Node backgroundImage{this, "backgroundImage"};
    Label slotTitleText{this, "slotTitleText"};
    Label passiveTypeText{this, "passiveTypeText"};
    Node lockMark{this, "lockMark"};
    Button lockButton{this, "lockButton", [this] { OnClickLock(); }};
    Button reopenButton{this, "reopenButton", [this] { OnClickReopen(); }};

    size_t passiveIndex = 0;
    ItemPtr itemData;
    std::function<void()> actUpdateBasicCoin;
};

/// An item's three potentials: each is locked or rerolled for abyss shards.
class LimitUpPotentialPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `actCloseAction` runs when it closes, so that the opener shows the new potentials.
    void SetLimitUpPotentialPopup(const ItemPtr& item, std::function<void()> actCloseAction);
    void OnClickClose() override;

private:
    void SetPassiveInfo();
    void UpdateBasicCoin();
    void OnClickItemDetailInfo();

    Child<LimitUpItemView> itemView{this, "itemView"};
    std::array<Child<LimitUpPotentialInfo>, ItemData::kLimitUpSlots> limitUpPotentialInfos{
        {{this, "potentialInfo0"}, {this, "potentialInfo1"}, {this, "potentialInfo2"}}};
    Label riftHardPointText{this, "riftHardPointText"};
    Button itemDetailInfoButton{this, "itemDetailInfoButton", [this] { OnClickItemDetailInfo(); }};

    ItemPtr itemData;
    std::function<void()> actCloseAction;
};

} // namespace varnok
