/*
 * Dresses the hero's figure from the player's records and plays his motions, flashes and swing
 * sounds. A weapon style is first resolved to the one in use if it is empty or "None"; it then
 * selects the stance, the weapon item and the costume. The costume is applied over the item's
 * weapon and may replace it. Nothing here watches the records, so the update methods have to be
 * called again when these change.
 */
#include "widgets/figures/PlayerBase.h"

#include <algorithm>
#include <array>

#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "state/UserData.h"
#include "widgets/effects/DrawOrder.h"

namespace varnok {
namespace {

struct PlainPart {
    std::string_view sprite;
    int sortingIndex;
};

// An entry's index is the slot that it dresses, so the order is fixed; the head must stay at
// kHeadSlot.
constexpr std::array<PlainPart, CostumeTable::kWornParts> kPlainClothes = {{{"Costume_Wear_Head_100", 5},
                                                                            {"Ch_None_Body", 3},
                                                                            {"Ch_None_Hand_Left", 1},
                                                                            {"Costume_Wear_Right_Hand_100", 7},
                                                                            {"Ch_None_Foot_Left", 2},
                                                                            {"Ch_None_Foot_Right", 2}}};
// Sorts between the plain body at 3 and the plain right hand at 7.
constexpr int kWeaponSortingIndex = 6;
constexpr std::string_view kPlainPortrait = "Ch_None_Portrait";

constexpr Vec2 kTitleAboveHead{0, 0.45f};
constexpr Vec2 kTitleScale{0.72f, 0.72f};
constexpr Vec2 kBubbleAboveHead{0.4f, 0.9f};

constexpr Color kHitFlash = Color::Rgb(0xFF2A1A).WithAlpha(170);
constexpr Color kHealFlash = Color::Rgb(0x3FE68A).WithAlpha(170);
constexpr float kFlashSeconds = 0.02f;

bool MeansStyleInUse(std::string_view weaponType) {
    return weaponType.empty() || weaponType == "None";
}

// The result is a view into the player's state or of the argument itself, so it must be copied to
// be kept, as `stance` does.
std::string_view StyleOf(std::string_view weaponType) {
    return MeansStyleInUse(weaponType) ? CDataManager::userData().currentEquipmentTypeData.currentEquipmentType
                                       : weaponType;
}

// For the style in use this is whatever fills the weapon slot; for a named style it is the first
// item marked for that style that is a weapon. Null when there is none.
ItemPtr FindWeapon(std::string_view weaponType) {
    const UserData& userData = CDataManager::userData();
    if (MeansStyleInUse(weaponType)) {
        return userData.GetEquimentItemData(kWeaponSlot);
    }
    const auto found = std::ranges::find_if(userData.liItemDatas, [&](const ItemPtr& item) {
        return item->equipmentState == weaponType && PlayerBase::IsWeaponData(*item);
    });
    return found != userData.liItemDatas.end() ? *found : nullptr;
}

// Gives only the first half of a clip's name; SetMotion adds the stance. A critical hit shares the
// clip of the first attack.
std::string_view ClipOf(eAnimatorState state) {
    switch (state) {
    case eAnimatorState::Run:
        return "Run";
    case eAnimatorState::Attack1:
    case eAnimatorState::Critical:
        return "Attack1";
    case eAnimatorState::Attack2:
        return "Attack2";
    case eAnimatorState::Dead:
        return "Death";
    case eAnimatorState::Jump:
        return "Jump";
    case eAnimatorState::Idle:
        break;
    }
    return "Idle";
}

} // namespace

PlayerBase::PlayerBase() {
    // Whoever steers him must get to see that a swing has ended, or he would never leave off.
    figure.animator.YieldAfter("EndAttackAnimation");
    // Clothes set the order of the worn parts only, so the weapon's slot gets its own here, once.
    figure.SetSlotOrder(kWeaponSlotIndex, kWeaponSortingIndex);
    WearPlainClothes();
    speechBubble.SetPosition(figure.rig.headTop + kBubbleAboveHead);
    varnokTitleSpriteRenderer.SetPosition(figure.rig.headTop + kTitleAboveHead);
    varnokTitleSpriteRenderer.SetScale(kTitleScale);
    varnokTitleSpriteRenderer.SetSortingOrder(DrawOrder::kGauges);
    varnokTitleSpriteRenderer.SetBadge(true);
}

std::string PlayerBase::PortraitOf(const CostumeTable* costume) {
    return CSpriteManager::GetCostumeSprites(costume ? std::string_view(costume->costumePortraitId) : kPlainPortrait);
}

void PlayerBase::SetPlayerAppearance(std::string_view weaponType) {
    UpdateWeaponAppearance(weaponType, false);
    UpdateCostumeAppearance(weaponType);
    UpdateVarnokTitleAppearance();
}

void PlayerBase::UpdateWeaponAppearance(std::string_view weaponType, bool isPreviewMode) {
    const std::string_view style = StyleOf(weaponType);
    // An unknown style falls back to the default, because the stance becomes part of a clip name
    // and a clip that the rig lacks throws.
    stance = IsWeaponType(style) ? style : kDefaultWeaponType;
    // Takes the argument and not `style`, so that an empty one or "None" still leads to the weapon
    // slot instead of a search.
    const ItemPtr weapon = FindWeapon(weaponType);
    ShowWeapon(weapon ? CDataManager::dicEquipmentNameTable.At(weapon->itemId).resourceName : "");
    // A preview ends before FindCostume, which leaves `costumeData` as it was.
    if (isPreviewMode) {
        return;
    }
    if (const CostumeTable* costume = FindCostume(style); costume && HasOwnWeapon(*costume)) {
        // The costume's weapon takes the place of the item's that was just shown.
        ShowWeapon(costume->costumeWearWeaponResName);
    }
}

void PlayerBase::UpdateCostumeAppearance(std::string_view weaponType) {
    if (const CostumeTable* costume = FindCostume(StyleOf(weaponType))) {
        costumeTable = costume;
        Wear(*costume);
    } else {
        // This leaves the weapon slot alone, so the item's weapon stays in his hand.
        WearPlainClothes();
    }
}

void PlayerBase::UpdateVarnokTitleAppearance() {
    const VarnokTitleTable* title =
        CDataManager::dicVarnokTitleTable.Find(CDataManager::userData().chatData.varnokTitleId);
    // Needs a row for the title, the player's preference set to 1, and a scene other than the
    // raid. The scene and preference are read only at this moment.
    const bool shown = title && Prefs().GetInt(PreferenceKey::kVarnokTitleOnOff) == 1 &&
                       CSceneManager::eNowScene() != eScene::RaidScene;
    varnokTitleSpriteRenderer.SetActive(shown);
    if (shown) {
        varnokTitleSpriteRenderer.SetSprite(CSpriteManager::GetVarnokTitleSprites(title->varnokTitleResName));
    }
}

void PlayerBase::UpdateSkillCharacterHead(bool isActivate) {
    if (!costumeTable) {
        return;
    }
    const std::string head = CSpriteManager::GetCostumeSprites(isActivate ? costumeTable->resName_Head_Skill
                                                                          : costumeTable->liResourceNames[kHeadSlot]);
    // An empty name would blank the slot and leave him without a head, so the present one stays.
    if (!head.empty()) {
        figure.SetSlotSprite(kHeadSlot, head);
    }
}

void PlayerBase::SetRedMaterial() {
    Flash(kHitFlash);
}

void PlayerBase::SetGreenMaterial() {
    Flash(kHealFlash);
}

bool PlayerBase::IsWeaponData(const ItemData& itemData) {
    const EquipmentStatTable* row = itemData.FindBaseTable();
    // An item without a base row counts as no weapon.
    return row && row->equipment_MainType == kWeaponSlot;
}

void PlayerBase::SetMotion(eAnimatorState state) {
    // Attack2 in the stance "Axe" plays "Attack2_Axe". The rig needs a clip for each motion and
    // stance that is asked for.
    figure.SetState(std::string(ClipOf(state)) + "_" + stance);
}

void PlayerBase::Wear(const CostumeTable& costume) {
    // The part's index serves as the figure's slot, and picks both the sprite and its sorting
    // index.
    for (size_t part = 0; part < CostumeTable::kWornParts; ++part) {
        figure.SetSlotSprite(part, CSpriteManager::GetCostumeSprites(costume.liResourceNames[part]));
        figure.SetSlotOrder(part, costume.liResourceSortingIndex[part]);
    }
    if (HasOwnWeapon(costume)) {
        ShowWeapon(costume.costumeWearWeaponResName);
    }
}

bool PlayerBase::HasOwnWeapon(const CostumeTable& costume) {
    // A costume of type "Default" goes with the weapon of the item.
    return costume.costumeType != "Default";
}

/// Also keeps the player's record of it in `costumeData`.
const CostumeTable* PlayerBase::FindCostume(std::string_view style) {
    // Cleared first, so that a style without a costume does not keep the record of the last one
    // found.
    costumeData.reset();
    for (const auto& [id, costume] : CDataManager::userData().dicCostumeDatas) {
        if (costume.equipmentState == style) {
            costumeData = costume;
            // The result is null if the chart has no row for the record, even though `costumeData`
            // is then filled.
            return CDataManager::dicCostumeTable.Find(id);
        }
    }
    return nullptr;
}

void PlayerBase::WearPlainClothes() {
    for (size_t part = 0; part < kPlainClothes.size(); ++part) {
        figure.SetSlotSprite(part, CSpriteManager::GetCostumeSprites(kPlainClothes[part].sprite));
        figure.SetSlotOrder(part, kPlainClothes[part].sortingIndex);
    }
}

void PlayerBase::ShowWeapon(std::string_view sprite) {
    figure.SetSlotSprite(kWeaponSlotIndex, CSpriteManager::GetDynamicSprites(sprite));
}

void PlayerBase::Flash(Color color) {
    // The weapon keeps its own colours while the rest of him is tinted.
    figure.SetFlash(color, kWeaponSlotIndex);
    tween::Delay(*this, kFlashSeconds).OnComplete([this] { figure.ClearFlash(); });
}

void PlayerBase::SetAttackSound(std::string_view weaponType, bool isCritical) {
    struct WeaponSounds {
        std::string_view weaponType;
        eSound normal;
        eSound critical;
    };
    static constexpr std::array<WeaponSounds, 4> kWeaponSounds = {{
        {"Sword", eSound::Stage_Weapon_Normal_Sword, eSound::Stage_Weapon_Critical_Sword},
        {"Spear", eSound::Stage_Weapon_Normal_Spear, eSound::Stage_Weapon_Critical_Spear},
        {"Axe", eSound::Stage_Weapon_Normal_Axe, eSound::Stage_Weapon_Critical_Axe},
        {"Mace", eSound::Stage_Weapon_Normal_Mace, eSound::Stage_Weapon_Critical_Mace},
    }};
    // Styles are matched as they are, without StyleOf: "None" or an empty one finds no row and
    // makes no sound.
    const auto sounds = std::ranges::find(kWeaponSounds, weaponType, &WeaponSounds::weaponType);
    if (sounds != kWeaponSounds.end()) {
        PlaySound(isCritical ? sounds->critical : sounds->normal);
    }
}

} // namespace varnok
