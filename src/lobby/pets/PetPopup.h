#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

struct PetData;

/// A pet of the menu: its name, and either its price or its level and the price of the next.
class PetUi : public Widget {
public:
    using Widget::Widget;

    void SetPetUi(PetData& pet, std::function<void(int petId)> onClick);
    /// Shows this pet in the menu's sheet.
    void OnClickPet();
    void OnClickFirstPurchase();
    void OnClickUpgrade();
    void SetSelected(bool isSelected) const { petButton.SetSelected(isSelected); }
    int petId() const;

private:
    void SetUpgradeValue();
    void SetPurchaseValue();
    std::string LogName() const;

    Picture petImage{this, "petImage"};
    Label nameText{this, "nameText"};
    Label levelText{this, "levelText"};
    Button purchaseButton{this, "purchaseButton", [this] { OnClickFirstPurchase(); }};
    Button upgradeButton{this, "upgradeButton", [this] { OnClickUpgrade(); }};
    Button petButton{this, "petButton", [this] { OnClickPet(); }};

    PetData* petData = nullptr;
    std::function<void(int)> actPetUiClickEvent;
};

/// A skill of the shown pet: the level that opens it and what it does.
class PetSkillExplainUi : public Widget {
public:
    using Widget::Widget;

    void SetPetSkillExplainUi(int petUnlockLevel, const std::string& petSkillExplain, bool isActivating);

private:
    Label levelText{this, "levelText"};
    Label explainText{this, "explainText"};
    Node lockIcon{this, "lockIcon"};
    Node activeMark{this, "activeMark"};
};

/// The pet menu: every pet, bought once and levelled one level at a time, and the three skills of the shown one.
class PetPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetPetPopup();
    /// The first pet owned, in the menu's order, or none.
    const PetData* GetPurchasePet() const;
    void ShowPet(int petId);
    /// Redraws every tile and the shown pet after a purchase.
    void Refresh();

private:
    /// The shown pet's name and picture.
    void UpdatePetImageUi(const PetData& pet);
    /// The shown pet's three skills, and how to get him while he is not owned.
    void UpdatePetSkillExplainUi(const PetData& pet);

    Child<GameBasicCoins> coinBar{this, "gameBasicCoins"};
    List petList{this, "petList"};
    Picture petFullImage{this, "petFullImage"};
    Label petNameText{this, "petNameText"};
    Label gainHintText{this, "gainHintText"};
    Node skillRoot{this, "skillRoot"};
    Child<PetSkillExplainUi> skill0{this, "skill0"};
    Child<PetSkillExplainUi> skill1{this, "skill1"};
    Child<PetSkillExplainUi> skill2{this, "skill2"};

    std::vector<PetUi*> tiles;
    int shownPetId = 0;
};

} // namespace varnok
