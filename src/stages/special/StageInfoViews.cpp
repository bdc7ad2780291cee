/*
 * Fills two small views from table data: a stage's debuff lines and a prize's picture and text.
 */
#include "stages/special/StageInfoViews.h"

#include "base/Format.h"
#include "core/CSpriteManager.h"
#include "data/CDataManager.h"
#include "data/rows/StageTables.h"

namespace varnok {

void DebuffBox::SetDebuff(const StageDebuffs* debuffs) {
    // A null pointer, an empty list, and a first entry that is empty or "None" all mean no
    // debuffs; later entries are not looked at.
    const bool hasDebuffs = debuffs && !debuffs->liDebuffSkillList.empty() &&
                            !debuffs->liDebuffSkillList.front().empty() && debuffs->liDebuffSkillList.front() != "None";
    SetActive(hasDebuffs);
    if (!hasDebuffs) {
        return;
    }
    for (size_t index = 0; index < debuffListTexts.size(); ++index) {
        // The number of labels is fixed, so spare ones are hidden and skills beyond the last label
        // are not shown.
        const bool isListed = index < debuffs->liDebuffSkillList.size();
        debuffListTexts[index].SetActive(isListed);
        if (isListed) {
            // The value list may be shorter than the skill list; a skill without a value is shown
            // with 0.
            const int64_t value = index < debuffs->liDebuffSkillValue.size() ? debuffs->liDebuffSkillValue[index] : 0;
            debuffListTexts[index].SetText(
                Format(CDataManager::GetStrTableLocale(debuffs->liDebuffSkillList[index]), value));
        }
    }
}

void PrizeCell::SetPrize(const LadderPrize& prize) {
    const PrizeLook look = LookOf(prize);
    if (look.sprite) {
        rewardTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(*look.sprite));
    }
    if (look.text) {
        rewardValueText.SetText(*look.text);
    }
}

} // namespace varnok
