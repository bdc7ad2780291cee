/*
 * Describes the status sheet as groups of rows and turns values into text. A row holds a caption,
 * a function and a format, not a value, so the one table serves every player and style, and
 * numbers are worked out when a row's function is called. Small helpers make the common kinds of
 * row, and `MakeGroups` puts them in order. The level's experience stands apart from the rows and
 * is worked out directly from the player's record.
 */
#include "rules/status/StatusSheet.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/stats/Calculators.h"
#include "state/UserData.h"

namespace varnok::StatusSheet {
namespace {

using enum eFormat;
using W = std::string_view;
using U = const UserData&;

/// Takes the percent down to the hundredth below, so that it reads 100 only at a full level.
constexpr double kPercentCut = 0.00005;

// Takes a plain function pointer, so only lambdas without captures fit. They must also return
// exactly double, which is why those below spell out `-> double` even where the calculator gives a
// whole number or a float.
Row Basic(int captionId, double (*flat)(U user, W), eFormat format, bool isPercent = false) {
    return {captionId, flat, format, isPercent};
}

// The lambda holds its own copy of the id, because the row outlives this call; a reference would
// be left dangling.
Row Flat(int captionId, std::string passiveId, bool isPercent = false) {
    return {captionId,
            [passiveId](U user, W weaponType) { return Calculator_Common::GetBasicValue(user, passiveId, weaponType); },
            Decimal, isPercent};
}

Row PerRate(int captionId, std::string passiveId) {
    return {captionId,
            [passiveId](U user, W weaponType) { return Calculator_Common::GetPerRate(user, passiveId, weaponType); },
            Decimal, true};
}

// The weapon style is ignored, for legacies are not asked by style. The value is a number of force
// levels, so it has no percent mark although the ids end in "_Per".
Row SetForce(int captionId, std::string passiveId) {
    return {captionId,
            [passiveId](U user, W) { return Calculator_ItemSetSpecialPassive::GetForceItemPassive(user, passiveId); },
            Decimal};
}

// The captions are seven text ids in a row from `firstCaption`, so the order of these rows must
// follow that of the texts. `style` only picks the passive ids; the style that is passed when a
// row is read still picks the loadout. A Sword group read for "Axe" thus shows the Sword passives
// under the Axe style.
Group WeaponGroup(W id, int firstCaption, const std::string& style) {
    return {id,
            {
                Flat(firstCaption, style + "_Attack_Up_Val"),
                PerRate(firstCaption + 1, style + "_Attack_Up_Per"),
                Flat(firstCaption + 2, style + "_Attack_Up_AddVal"),
                Flat(firstCaption + 3, style + "_Critical_Damage_Val", true),
                Flat(firstCaption + 4, style + "_Enemy_HP_Absorption_Val"),
                Flat(firstCaption + 5, "CoolDown_Down_Val_" + style, true),
                Flat(firstCaption + 6, style + "_Upgrade_Critical_Damage_Val", true),
            }};
}

// Uses two text ids in a row, the first for the attack bonus and the second for the cool time.
Group ForceGroup(W id, int firstCaption, const std::string& element) {
    return {id,
            {
                {firstCaption,
                 [element](U user, W) {
                     // This bonus is the same for every weapon style, so the style has no name
                     // here; the cool time below does depend on it.
                     return Calculator_Force_SpecialPassive::GetSpecialForceAttackUpVal_View(user, element);
                 },
                 Decimal, true},
                {firstCaption + 1,
                 [element](U user, W weaponType) {
                     return Calculator_CoolDown::GetAttributeCoolDown_View(user, element, weaponType);
                 },
                 Decimal, true},
            }};
}

// The order of the groups and of their rows is the order in which a reader of the span meets them.
std::vector<Group> MakeGroups() {
    // The three first ids begin runs of texts: nine from `extra`, four from `perUp` and five from
    // `setForce`. A row put into the middle shifts the offsets after it and needs a text at the
    // matching place.
    const int extra = TextId::StatusExtraAttack;
    const int perUp = TextId::StatusAttackPercent;
    const int setForce = TextId::StatusSetForceNormal;
    return {
        {"statusInfos_Basic_Category1",
         {
             Basic(
                 TextId::StatAttack,
                 [](U user, W w) -> double {
                     // `false` leaves the reward buff out, so the sheet shows the attack that
                     // holds without it.
                     return Calculator_Attack::GetAllAttack_View(user, false, eCalculator_AttackType::AllAttack, w);
                 },
                 Whole),
             Basic(
                 TextId::StatDefense,
                 [](U user, W w) -> double { return Calculator_Defense::GetAllDefense_View(user, w); }, Whole),
             Basic(
                 TextId::StatHealth, [](U user, W w) -> double { return Calculator_Hp::GetAllHp_View(user, w); },
                 Whole),
             Basic(
                 TextId::StatMana, [](U user, W w) -> double { return Calculator_Mp::GetAllMp_View(user, w); }, Whole),
         }},
        {"statusInfos_Basic_Category2",
         {
             Basic(
                 TextId::StatAttackSpeed,
                 [](U user, W w) -> double { return Calculator_AttackSpeed::GetAllAttackSpeed_View(user, w); }, Whole),
             Basic(
                 TextId::StatMoveSpeed,
                 [](U user, W w) -> double { return Calculator_MoveSpeed::GetAllMoveSpeed_View(user, w); }, Whole),
             Basic(
                 TextId::StatCriticalChance,
                 [](U user, W w) -> double { return Calculator_CriticalRate::GetAllCriticalRate_View(user, w); },
                 Decimal, true),
             Basic(
                 TextId::StatCriticalDamage,
                 [](U user, W w) -> double { return Calculator_CriticalDamage::GetAllCriticalDamage_View(user, w); },
                 Decimal, true),
             Basic(
                 TextId::StatDeadlyChance,
                 [](U user, W w) -> double {
                     return Calculator_UpgradeCriticalRate::GetAllUpgradeCriticalRate_View(user, w);
                 },
                 Decimal, true),
             Basic(
                 TextId::StatDeadlyDamage,
                 [](U user, W w) -> double {
                     return Calculator_UpgradeCriticalDamage::GetAllUpgradeCriticalDamage_View(user, w);
                 },
                 Decimal, true),
         }},
        {"statusInfos_Basic_Category3",
         {
             Flat(extra, "Attack_Up_AddVal"),
             Basic(
                 extra + 1, [](U user, W w) -> double { return Calculator_CoolDown::GetAllCoolDown_View(user, w); },
                 Decimal, true),
             Basic(
                 extra + 2,
                 [](U user, W w) -> double { return Calculator_HpAbsorptionRate::GetHpAbsorptionRate_View(user, w); },
                 FourDecimals),
             Basic(
                 extra + 3,
                 [](U user, W w) -> double {
                     // The resistances have no `_View`, so the sheet shows the value of the
                     // battle. The three for health absorption are plain amounts, and the three
                     // for the critical chance after them are percents.
                     return Calculator_Resistance::GetRifgtStage_Hp_Absorption_Resistance_InGame(user, w);
                 },
                 FourDecimals),
             Basic(
                 extra + 4,
                 [](U user, W w) -> double {
                     return Calculator_Resistance::GetWantedStage_Hp_Absorption_Resistance_InGame(user, w);
                 },
                 FourDecimals),
             Basic(
                 extra + 5,
                 [](U user, W w) -> double {
                     return Calculator_Resistance::GetRaidtStage_Hp_Absorption_Resistance_InGame(user, w);
                 },
                 FourDecimals),
             Basic(
                 extra + 6,
                 [](U user, W w) -> double {
                     return Calculator_Resistance::GetRifgtStage_CriticalRate_Resistance_InGame(user, w);
                 },
                 FourDecimals, true),
             Basic(
                 extra + 7,
                 [](U user, W w) -> double {
                     return Calculator_Resistance::GetWantedStage_CriticalRate_Resistance_InGame(user, w);
                 },
                 FourDecimals, true),
             Basic(
                 extra + 8,
                 [](U user, W w) -> double {
                     return Calculator_Resistance::GetRaidtStage_CriticalRate_Resistance_InGame(user, w);
                 },
                 FourDecimals, true),
         }},
        {"statusInfos_Basic_Category4",
         {
             Basic(
                 TextId::StatusTrainingRate,
                 [](U user, W w) -> double {
                     // Takes the `_View`, which is the bonus in percent; the `_InGame` multiplier
                     // would show 1.25 where 25 is meant.
                     return Calculator_TrainingPointRate::GetAllTrainingPointRate_View(user, w);
                 },
                 Decimal, true),
             Basic(
                 TextId::StatusTrainingRate + 1,
                 [](U user, W w) -> double { return Calculator_GoldRate::GetAllGoldRate_View(user, w); }, Decimal,
                 true),
         }},
        {"statusInfos_PerUp_Category1",
         {
             Basic(
                 perUp, [](U user, W w) -> double { return Calculator_Attack::GetAllAttackUpPer_View(user, w); },
                 Decimal, true),
             PerRate(perUp + 1, "Defense_Up_Per"),
             PerRate(perUp + 2, "Hp_Up_Per"),
             PerRate(perUp + 3, "Mp_Up_Per"),
         }},
        {"statusInfos_PerUp_Category2",
         {
             SetForce(setForce, "Add_Force_Normal_Sum_Attack_Up_Per"),
             SetForce(setForce + 1, "Add_Force_All_Sum_Attack_Up_Per"),
             SetForce(setForce + 2, "Add_Force_Ultimate_Sum_Attack_Up_Per"),
             SetForce(setForce + 3, "Add_Force_Power_Sum_Attack_Up_Per"),
             SetForce(setForce + 4, "Add_Force_Speed_Sum_Attack_Up_Per"),
         }},
        WeaponGroup("statusInfos_Weapon_Category1", TextId::StatusSwordAttack, "Sword"),
        WeaponGroup("statusInfos_Weapon_Category2", TextId::StatusAxeAttack, "Axe"),
        WeaponGroup("statusInfos_Weapon_Category3", TextId::StatusSpearAttack, "Spear"),
        WeaponGroup("statusInfos_Weapon_Category4", TextId::StatusMaceAttack, "Mace"),
        ForceGroup("statusInfos_Force_Category1", TextId::StatusRockForce, "Rock"),
        ForceGroup("statusInfos_Force_Category2", TextId::StatusScissorsForce, "Scissors"),
        ForceGroup("statusInfos_Force_Category3", TextId::StatusPaperForce, "Paper"),
    };
}

} // namespace

std::span<const Group> GetGroups() {
    // Built on the first call and kept until the program ends, so the span stays good. It reads
    // neither the player nor the charts, and so need not be built again when they change.
    static const std::vector<Group> groups = MakeGroups();
    return groups;
}

std::string FormatValue(eFormat format, double value) {
    switch (format) {
    case Whole:
        // The cast drops the fraction and does not round: 1234.9 is shown as 1234. It also picks
        // the overload for whole numbers.
        return Define::GetThousandCutValue(static_cast<int64_t>(value));
    case Decimal:
        return Define::GetThousandCutValue(value);
    case FourDecimals:
        return Define::GetThousandCutValue_FourCut(value);
    }
    // Reached only by a value that is none of the named formats; it gives an empty text.
    return {};
}

Experience GetExperience(const UserData& userData) {
    Experience experience{.exp = userData.playerData.exp};
    if (const LevelTable* level = CDataManager::dicLevelTable.Find(userData.playerData.level)) {
        // Without a chart row for the level, `need` keeps its default.
        experience.need = level->exp;
    }
    double ratio = 0;
    // The check of `need` prevents a division by zero. When either number is 0 the ratio stays 0,
    // so the bar is empty.
    if (experience.exp != 0 && experience.need != 0) {
        ratio = static_cast<double>(experience.exp) / static_cast<double>(experience.need);
    }
    // The bar stops at full even when more experience has been gathered than the level needs; the
    // percent text below has no such upper limit.
    experience.fill = std::clamp(ratio, 0.0, 1.0);
    // Taking off half a hundredth of a percent makes the later rounding act as a cut: 0.99999
    // becomes 0.99994 and reads 99.99 and not 100.00. Exactly 0 and 1 are left alone, so that a
    // full level can read 100, and the lower limit keeps tiny ratios from turning negative.
    const double shown = ratio == 0 || ratio == 1 ? ratio : std::max(ratio - kPercentCut, 0.0);
    experience.percent = ToText(shown, "P2");
    return experience;
}

} // namespace varnok::StatusSheet
