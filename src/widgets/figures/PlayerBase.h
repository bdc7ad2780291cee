#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/rows/CollectibleTables.h"
#include "state/records/CollectibleRecords.h"
#include "state/records/ItemData.h"
#include "widgets/effects/SpeechBubble.h"
#include "widgets/figures/Figure.h"

namespace varnok {

/// The hero's figure, dressed from the player's state. Add it to a World; his feet stand on its origin.
/// A weapon style that is "None" or empty means the one in use.
class PlayerBase : public WorldNode {
public:
    static constexpr size_t kHeadSlot = 0;
    static constexpr size_t kWeaponSlotIndex = CostumeTable::kWornParts;

    PlayerBase();

    void SetPlayerAppearance(std::string_view weaponType);
    /// In preview mode the weapon is the item's, whatever the costume.
    void UpdateWeaponAppearance(std::string_view weaponType, bool isPreviewMode);
    void UpdateCostumeAppearance(std::string_view weaponType);
    void UpdateVarnokTitleAppearance();

    /// The fierce face that some costumes have for skills.
    void UpdateSkillCharacterHead(bool isActivate);

    /// The flashes of being hit and of being healed.
    void SetRedMaterial();
    void SetGreenMaterial();

    static bool IsWeaponData(const ItemData& itemData);
    /// The round face of the hero in that costume, or in his plain clothes when there is none.
    static std::string PortraitOf(const CostumeTable* costume);
    /// The ring of one swing of that weapon style; other styles are silent.
    static void SetAttackSound(std::string_view weaponType, bool isCritical);

    Figure& figure = Add<Figure>("Hero");
    SpeechBubble& speechBubble = Add<SpeechBubble>();
    WorldSprite& varnokTitleSpriteRenderer = Add<WorldSprite>();

protected:
    /// Plays that motion in the fighting stance of the weapon style that he was last dressed for.
    void SetMotion(eAnimatorState state);

    /// The body, and the weapon if the costume brings its own.
    void Wear(const CostumeTable& costume);
    static bool HasOwnWeapon(const CostumeTable& costume);

    std::optional<CostumeData> costumeData;
    const CostumeTable* costumeTable = nullptr;

private:
    const CostumeTable* FindCostume(std::string_view style);
    void WearPlainClothes();
    void ShowWeapon(std::string_view sprite);
    void Flash(Color color);

    std::string stance = kDefaultWeaponType;
};

} // namespace varnok
