/*
 * Shows the hero at rest, dressed from the player's state or in a costume being tried on.
 */
#include "widgets/figures/Player_Ui.h"

#include "data/CDataManager.h"

namespace varnok {

void Player_Ui::SetPlayerUi() {
    Idle();
    SetPlayerAppearance("None");
}

void Player_Ui::PrevealCostumeUi(const CostumeData& previewed, std::string_view weaponType) {
    const CostumeTable& costume = CDataManager::dicCostumeTable.At(previewed.costumeId);
    Wear(costume);
    if (!HasOwnWeapon(costume)) {
        // Preview mode keeps the costume really worn from replacing the item's weapon.
        UpdateWeaponAppearance(weaponType, true);
    }
}

} // namespace varnok
