/*
 * Fills one panel with the facts of a force, taken from the table row of its current level, and
 * then lists the passives found across the rows of all its levels. The two text builders are free
 * functions that need only a row.
 */
#include "growth/force/ForceDetails.h"

#include "base/Extention_Method.h"
#include "base/Format.h"
#include "core/define/Grades.h"
#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "widgets/PassiveSkill.h"

namespace varnok {
namespace {} // namespace

std::string GetActiveSkillText(const ForceStatTable& row) {
    // Rate, value and cooldown fill {0}, {1} and {2} of the translated text, so their order here
    // has to match the text's placeholders.
    return Define::GetSlashDownString(Format(CDataManager::GetStrTableLocale(row.activeSkill_Desc),
                                             row.activeSkill_Rate, row.activeSkill_Value, row.activeSkill_CoolTime));
}

std::string GetConsumeMpText(const ForceStatTable& row) {
    // The bracket closed here is expected to be opened by the translated text.
    return CDataManager::GetStrExTableLocale(TextId::ManaCostOpening) + std::to_string(row.activeSkill_ConsumeMp) + ")";
}

void ForceDetails::SetForce(ForceStatData& record, bool isCompact) {
    const TrainableSkill skill(record);
    const ForceStatTable& row = GetCurrentRow(record);
    skillIcon->SetSkill(skill);
    ShowSkillName(nameText, skill);
    gradeNameText.SetText(Define::GetGradeName(row.forceGrade));
    gradeNameText.SetColor(Define::GetGradeColor(row.forceGrade));
    levelText.SetText(skill.LevelText());
    attackText.SetText(skill.AttackText());
    conceptText.SetText(Define::GetSlashDownString(CDataManager::GetStrTableLocale(row.activeSkillConcept_Desc)));
    activeSkillText.SetText(GetActiveSkillText(row));
    consumeMpText.SetText(GetConsumeMpText(row));
    ListPassives(record, isCompact);
}

void ForceDetails::ListPassives(const ForceStatData& record, bool isCompact) {
    // Cleared first, so that showing another force does not add its passives below the old ones.
    passiveGridRoot.Clear();
    const std::vector<ForceStatTable>& levels = CDataManager::dicForceStatTable.At(record.forceNameId);
    for (int index = 0; index < std::ssize(levels); ++index) {
        // Levels without a passive are skipped but still counted: passives on rows 2 and 5 give
        // two widgets with the indices 2 and 5, not 0 and 1.
        if (!IsNoneOrEmpty(levels[index].passiveSkill_Id)) {
            PassiveSkill& passive = Spawn<PassiveSkill>(passiveGridRoot.Content());
            passive.Root().SetFlag("compact", isCompact);
            passive.SetForcePassiveSkill(record.forceLevel, levels[index], index);
        }
    }
}

} // namespace varnok
