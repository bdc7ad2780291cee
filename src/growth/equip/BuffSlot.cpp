/*
 * Draws one buff's row and turns a tap into an equip request followed by a details request. The
 * row keeps a pointer to the record, so SetBuffSlot must run before the other methods.
 */
#include "growth/equip/BuffSlot.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/equip/EquippedSkills.h"

namespace varnok {
namespace {} // namespace

void BuffSlot::SetBuffSlot(BuffStatData& record, std::function<void(BuffStatData&)> showDetails) {
    buffStatData = &record;
    actSetBuffInfo = std::move(showDetails);

    const TrainableSkill skill(record);
    buffImage->SetSkill(skill);
    nameText.SetText(skill.Name());
    levelText.SetText(skill.LevelText());
    levelText.SetActive(IsBuffAvailable(record));
    lockRoot.SetActive(!IsBuffAvailable(record));
    lockRoot.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), GetBuffUnlockLevel(record)));
    UpdateBuffClick();
}

void BuffSlot::UpdateBuffClick() {
    buffClickImage.SetActive(buffStatData->isEquipment);
}

void BuffSlot::OnClickBuffSlot() {
    PlaySound(eSound::Common_Normal_Touch);
    // Equipping comes first, so that the callback redraws the rows with the new state; a locked
    // buff still shows its details.
    EquipBuff(*buffStatData);
    actSetBuffInfo(*buffStatData);
}

} // namespace varnok
