/*
 * Fills the price labels of a timed upgrade from one SkillLevel, each with an icon and an amount.
 */
#include "growth/training/UpgradePrice.h"

#include "core/define/Names.h"
#include "core/define/Numbers.h"

namespace varnok {

void UpgradePrice::SetPrice(const SkillLevel& level) const {
    // Set on every call, so a label hidden for a buff returns when a force is shown next.
    weaponPointText.SetActive(level.weaponPoints != 0);
    if (level.weaponPoints != 0) {
        weaponPointText.SetString("icon", Define::GetWeaponPointImage(level.weaponType));
        weaponPointText.SetText(std::to_string(level.weaponPoints));
    }
    coinValueText.SetString("icon", level.upgradeCoin);
    coinValueText.SetText(Define::GetThousandCutValue(level.upgradePrice));
}

} // namespace varnok
