/*
 * Fills a row that describes one passive bonus. The set and force setters compare the player's
 * progress with the row's step or level, while the potential's setter is told the result; all of
 * them let ShowState choose the lit or the dimmed look before they write the texts. The value of a
 * set step goes through DescribeSetValue, which reads the worn items from the shared user data.
 */
#include "widgets/PassiveSkill.h"

#include "base/Format.h"
#include "core/define/Colors.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/stats/Calculator_ItemSetSpecialPassive.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr Color kEarnedSetStepColor = Color::Rgb(0xFFF600);

/// A set step's value as rich text, with what the limit-ups of the worn pieces add to it.
std::string DescribeSetValue(const EquipmentStatTable& row, int step, float baseValue) {
    // Counts the items worn for the current weapon type, so the bonus does not depend on the
    // currentSetCount that lights the row.
    const std::string& weaponType = CDataManager::userData().currentEquipmentTypeData.currentEquipmentType;
    const SetPieces worn = CountSetPieces(GetWornItems(CDataManager::userData(), weaponType), row.setGroupId);
    const auto needed = row.dicSetPassivePartsLimitCounts.find(step);
    // The bonus needs a set, enough worn pieces for the step, and the limit-ups that the step asks
    // for. If step 4 asks for 8, four pieces with 7 limit-ups show the base value alone. The test
    // against end() must stay ahead of the read of needed->second.
    if (row.setGroupId == 0 || worn.limitUpCount == 0 || worn.count < step ||
        needed == row.dicSetPassivePartsLimitCounts.end() || worn.limitUpCount < needed->second) {
        return ToText(baseValue);
    }
    const float bonus = Calculator_ItemSetSpecialPassive::GetSetPassiveLimitLimitAllValue(row, step, worn.limitUpCount);
    // The first number is the total and the second is the part added: a base of 10 with a bonus of
    // 2 shows 12, then 2 in the coloured part.
    return Format("{0}<color=#30ff00>(▲{1})</color>", baseValue + bonus, bonus);
}

} // namespace

void PassiveSkill::SetItemSetPassiveSkill(const EquipmentStatTable& row, int currentSetCount, int itemSetIndex,
                                          const ItemSetPassiveParts& parts, bool isBlueType) {
    ShowState(currentSetCount >= itemSetIndex, kEarnedSetStepColor);
    blueWash.SetActive(isBlueType);
    passiveActivateLevelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::SetPieces), itemSetIndex));
    passiveInfoText.SetRichText(Format(CDataManager::GetStrTableLocale(parts.setPassiveParts_Id),
                                       DescribeSetValue(row, itemSetIndex, parts.setPassiveParts_Value)));
}

void PassiveSkill::SetForcePassiveSkill(int currentForceLevel, const ForceStatTable& row, int levelIndex) {
    if (row.passiveSkill_Id.empty()) {
        return;
    }
    // Index 0 is level 1: a force at level 1 earns that row, while index 1 stays locked until
    // level 2.
    const int level = levelIndex + 1;
    ShowState(currentForceLevel >= level, Define::activate_GreenColor);
    unLockImageObject.SetActive(currentForceLevel < level);
    passiveActivateLevelText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::SkillLevel), level));
    passiveInfoText.SetRichText(Format(CDataManager::GetStrTableLocale(row.passiveSkill_Id), row.passiveSkill_Value));
}

void LimitUpgradePassiveInfo::SetLimitUpgradePassiveSkillInfo(bool isOpendPassive, int limitUpIndex,
                                                              std::string_view passiveType, float passiveValue,
                                                              bool /*isBlueType*/) {
    constexpr int kSlotCaptions = 3;
    ShowState(isOpendPassive, kEarnedSetStepColor);
    passiveInfoText.SetRichText(isOpendPassive ? Format(CDataManager::GetStrTableLocale(passiveType), passiveValue)
                                               : CDataManager::GetStrExTableLocale(TextId::PotentialLineClosed));
    // The caption's number is PotentialLineFirst plus the slot, so the three texts must stay
    // consecutive. The range test keeps other indices from fetching an unrelated text.
    if (limitUpIndex >= 0 && limitUpIndex < kSlotCaptions) {
        passiveActivateLevelText.SetText(
            Format(CDataManager::GetStrExTableLocale(TextId::PotentialLineFirst + limitUpIndex), limitUpIndex));
    }
}

// Sets the sprite and both colours in either case, so a reused row can also go back from earned to
// dimmed.
void PassiveSkill::ShowState(bool isEarned, Color earnedCaptionColor) {
    backgroundImage.SetSprite(isEarned ? "Ui_Inventory_Inpo_Box" : "ForceInfoBg_Deactivate");
    passiveActivateLevelText.SetColor(isEarned ? earnedCaptionColor : Define::deActivate_GrayColor);
    passiveInfoText.SetColor(isEarned ? kWhite : Define::deActivate_GrayColor);
}

} // namespace varnok
