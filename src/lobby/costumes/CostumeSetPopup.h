#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

struct CostumeSetTable;

/// A member's small picture in a set's entry.
class CostumeSetMember : public Widget {
public:
    using Widget::Widget;

    Picture memberImage{this, "memberImage"};
};

/// A set of the wardrobe's list, with a picture of each member.
class CostumeSet : public Widget {
public:
    using Widget::Widget;

    void SetCostumeSet(const CostumeSetTable& set, std::function<void(int setId)> onShow);
    void SetSelected(bool isSelected) const { setButton.SetSelected(isSelected); }
    int setId() const;

private:
    Label nameText{this, "nameText"};
    List memberRow{this, "memberRow"};
    Button setButton{this, "setButton", [this] { actShow(setId()); }};

    const CostumeSetTable* setTable = nullptr;
    std::function<void(int)> actShow;
};

/// A step of a set: what it adds, and whether it is bought or within reach.
class CostumeSetExplainUi : public Widget {
public:
    using Widget::Widget;

    void SetCostumeSetExplainUi(const std::string& title, const std::string& explain, bool isActivating,
                                bool isPossibleSetOpen);

private:
    Label titleText{this, "titleText"};
    Label explainText{this, "explainText"};
    Node lockIcon{this, "lockIcon"};
    Node activeMark{this, "activeMark"};
};

/// The costume sets, the steps of the chosen one, and the purchase of its next step.
class CostumeSetPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetCostumeSetPopup();
    void UpdateCostumeSetInfo(int setId);
    void OnClickSetUnlockPurchase();
    void UpdateGameBasicCoins(bool, bool, bool, bool) override;

private:
    Child<GameBasicCoins> coinBar{this, "gameBasicCoins"};
    List setList{this, "setList"};
    Label setNameText{this, "setNameText"};
    Label ownedText{this, "ownedText"};
    List stepList{this, "stepList"};
    Button purchaseButton{this, "purchaseButton", [this] { OnClickSetUnlockPurchase(); }};

    std::vector<CostumeSet*> sets;
    std::vector<CostumeSetExplainUi*> steps;
    int currentSetId = 0;
    std::string logValue_Name;
};

} // namespace varnok
