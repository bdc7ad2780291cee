#pragma once

#include <array>

#include "core/popups/CPopupBase.h"
#include "rules/items/ItemActions.h"

namespace varnok {

/// One rarity of the bulk sale, with its count.
class AutoSellInfo : public Widget {
public:
    using Widget::Widget;

    void SetAutoSellInfo(int rarity, int itemCount);

private:
    Label gradeText{this, "gradeText"};
    Label countText{this, "countText"};
};

/// The bulk sale of the bag: what the sell filter picks, by rarity, and its gold. The choice is made once, when it
/// opens; OK sells it.
class AutoSellCheckPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetAutoSellCheckPopup();
    bool IsEmptyInsertItem() const { return sale.IsEmpty(); }
    void OnClickOk();

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    std::array<Child<AutoSellInfo>, 6> liAutoSellInfos{{{this, "autoSellInfo0"},
                                                        {this, "autoSellInfo1"},
                                                        {this, "autoSellInfo2"},
                                                        {this, "autoSellInfo3"},
                                                        {this, "autoSellInfo4"},
                                                        {this, "autoSellInfo5"}}};
    Label goldText{this, "goldText"};
    Button okButton{this, "okButton", [this] { OnClickOk(); }};

    BulkSale sale;
};

} // namespace varnok
