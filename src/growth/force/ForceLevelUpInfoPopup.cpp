/*
 * Adds to the common upgrade popup the passive, if there is one, that belongs to the level being
 * offered or just reached.
 */
#include "growth/force/ForceLevelUpInfoPopup.h"

#include "base/Extention_Method.h"
#include "base/Format.h"
#include "data/CDataManager.h"

namespace varnok {

void ForceLevelUpInfoPopup::SetForceLevelUpInfoPopup(ForceStatData& forceStatData, bool isCompletePopup,
                                                     Action onLevelUpgrade) {
    SetSkill(TrainableSkill(forceStatData), isCompletePopup, std::move(onLevelUpgrade));

    // Works on a copy, so the offer does not raise the real level. An offer at level 4 reads the
    // row of level 5; after completion the record already holds 5 and is read as it is.
    ForceStatData upgraded = forceStatData;
    if (!isCompletePopup) {
        ++upgraded.forceLevel;
    }
    const ForceStatTable& row = GetCurrentRow(upgraded);
    const bool opensPassive = !IsNoneOrEmpty(row.passiveSkill_Id);
    Root().SetFlag("hasPassive", opensPassive);
    if (opensPassive) {
        passiveLevelText.SetText(TrainableSkill(upgraded).LevelText());
        passiveOpenedText.SetText(
            Format(CDataManager::GetStrTableLocale(row.passiveSkill_Desc), row.passiveSkill_Value));
    }
}

} // namespace varnok
