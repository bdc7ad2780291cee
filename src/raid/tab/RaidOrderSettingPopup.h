#pragma once

#include <array>
#include <string>

#include "engine/Slot.h"
#include "engine/view/Widget.h"
#include "rules/raid/RaidMember.h"
#include "state/WeaponTypes.h"

namespace varnok {

struct UserData;

/// A member as the raid tab shows him: the portrait of the costume worn by his weapon style, and that style's weapon.
class RaidCharacterInfoView : public Widget {
public:
    using Widget::Widget;

    void SetCharacterInfo(const UserData& user, std::string_view weaponType);
    /// The portrait of the style set last; an empty place hides it and keeps what was found before.
    void SetCharacterImage();
    /// What the tab's start asks of each place; a costume that brings its own weapon look is no weapon.
    bool IsHavingWeapon() const { return isHavingWeapon; }
    bool IsHavingCostume() const { return costumeId != 0; }

private:
    const UserData* userData = nullptr;
    std::string weaponType;
    bool isHavingWeapon = false;
    int costumeId = 0;
    Node characterRoot{this, "characterRoot"};
    Picture costumeImage{this, "costumeImage"};
    Picture weaponSprite{this, "weaponSprite"};
};

/// One place of the party: who stands there, and the list of styles to put there instead.
class RaidCharacterOrderView : public Widget {
public:
    using Widget::Widget;

    /// `actUpdateOtherView` redraws another place that a choice here has emptied.
    void SetCharacterOrderView(UserData& user, int characterOrderIndex, std::function<void(int)> actUpdateOtherView);

    void SetCharacterImage();
    void OnClickSelectCharacter();
    void OnClickCloseSelectList();
    void OnClickWeaponType(std::string_view weaponType);
    void OnClickCharacterClear();

private:
    void Redraw();

    Label characterOrderNameText{this, "characterOrderNameText"};
    Child<RaidCharacterInfoView> raidCharacterInfoView{this, "raidCharacterInfoView"};
    Node characterEmptyRoot{this, "characterEmptyRoot"};
    Node characterCurrentWeaponRoot{this, "characterCurrentWeaponRoot"};
    Picture currentWeaponImage{this, "currentWeaponImage"};
    Label currentWeaponNameText{this, "currentWeaponNameText"};
    Node characterSelectListRoot{this, "characterSelectListRoot"};
    Button selectButton{this, "selectButton", [this] { OnClickSelectCharacter(); }};
    Button clearButton{this, "clearButton", [this] { OnClickCharacterClear(); }};
    Button closeSelectListButton{this, "closeSelectListButton", [this] { OnClickCloseSelectList(); }};
    std::array<Button, 4> weaponTypeButtons{
        {{this, "weaponTypeButton0", [this] { OnClickWeaponType(kWeaponTypes[0]); }},
         {this, "weaponTypeButton1", [this] { OnClickWeaponType(kWeaponTypes[1]); }},
         {this, "weaponTypeButton2", [this] { OnClickWeaponType(kWeaponTypes[2]); }},
         {this, "weaponTypeButton3", [this] { OnClickWeaponType(kWeaponTypes[3]); }}}};

    UserData* userData = nullptr;
    int characterOrderIndex = 0;
    std::function<void(int)> actUpdateOtherView;
};

/// The raid party's order, inside the raid tab. Each choice is saved at once; closing keeps what was chosen.
class RaidOrderSettingPopup : public Widget {
public:
    using Widget::Widget;

    static constexpr int kPositions = RaidPartyStats::kPositions;

    void SetRaidOrderSettingPopup(UserData& user);
    void UpdateOtherCharacterView(int index);

    void OnClickInventoryPopup();
    void OnClickCostumePopup();

    /// The bag, opened for the raid party; it calls back when it closes.
    static inline Slot<void(Action onClosed)> actOpenInventory;
    /// The wardrobe, opened for the raid party; it calls back when it closes.
    static inline Slot<void(Action onClosed)> actOpenCostumes;

private:
    Node characterRoot{this, "characterRoot"};
    std::array<Child<RaidCharacterOrderView>, kPositions> raidCharacterOrderViews{{{this, "raidCharacterOrderView0"},
                                                                                   {this, "raidCharacterOrderView1"},
                                                                                   {this, "raidCharacterOrderView2"},
                                                                                   {this, "raidCharacterOrderView3"}}};
    std::array<Label, kPositions> characterOrderExplains{{{this, "characterOrderExplain0"},
                                                          {this, "characterOrderExplain1"},
                                                          {this, "characterOrderExplain2"},
                                                          {this, "characterOrderExplain3"}}};
    Button inventoryButton{this, "inventoryButton", [this] { OnClickInventoryPopup(); }};
    Button costumeButton{this, "costumeButton", [this] { OnClickCostumePopup(); }};

    UserData* userData = nullptr;
};

} // namespace varnok
