/*
 * Declares the popup that holds three box widgets and a milestone widget for one main type.
 * SetItemGameblePopup fills them all, and the boxes then run on their own.
 */
#pragma once

#include "core/popups/CPopupBase.h"
#include "items/forge/ItemGachaBase.h"
#include "items/forge/ItemGachaRewardState.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

/// The three boxes of one main type, its milestone, and the choice to skip the opening of a result.
class ItemGachaBoxPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    // An id ending in _1 names a one-draw row and one ending in _10 a ten-draw row; the rare box
    // has no ten-draw.
    void SetItemGameblePopup(std::string_view itemMainType, std::string_view commonBoxId_1,
                             std::string_view commonBoxId_10, std::string_view rareBoxId_1,
                             std::string_view epicBoxId_1, std::string_view epicBoxId_10);
    void SetGachaDirectionState();
    void OnClickGachaDirectState();

    // The reference points to a child of this popup, so it must not be kept longer than the popup.
    ItemGachaBase& Box(eGachaBoxKind kind) const;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    Label mainTypeText{this, "mainTypeText"};
    Child<ItemGachaBase> commonBox{this, "commonBox"};
    Child<ItemGachaBase> rareBox{this, "rareBox"};
    Child<ItemGachaBase> epicBox{this, "epicBox"};
    Child<ItemGachaRewardState> itemGachaRewardState{this, "itemGachaRewardState"};
    Button gachaDirectionButton{this, "gachaDirectionButton", [this] { OnClickGachaDirectState(); }};
    // Active while openings are skipped; the toggle reads the choice back from here.
    Node gachaDirectionPassState{this, "gachaDirectionPassState"};
};

} // namespace varnok
