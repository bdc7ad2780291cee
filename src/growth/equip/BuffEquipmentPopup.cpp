/*
 * Builds one row for each of the player's buffs that has a table entry, and shows the details of
 * one chosen buff beside them. A tapped row first tries to equip its buff, then calls back into
 * SetBuffInfo, which fills the labels and ends in UpdateView. Rows and shownBuff point into the
 * user's dicBuffStatDatas, so its records must stay in place while the screen is open.
 */
#include "growth/equip/BuffEquipmentPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// A description names the duration, the rate and the cooldown, and may add the chance.
constexpr int kLeastPlaceholders = 3;
constexpr int kMostPlaceholders = 4;

std::string GetSecondsText(int seconds) {
    return std::to_string(seconds) + CDataManager::GetStrExTableLocale(TextId::SecondsSuffix);
}

} // namespace

void BuffEquipmentPopup::SetBuffEquipmentPopup() {
    for (auto& [id, record] : CDataManager::userData().dicBuffStatDatas) {
        if (!CDataManager::dicBuffStatTable.Contains(id)) {
            continue;
        }
        liBuffSlots.push_back(&Spawn<BuffSlot>(buffSlotRoot.Content()));
        liBuffSlots.back()->SetBuffSlot(record, [this](BuffStatData& tapped) { SetBuffInfo(tapped); });
        // The equipped buff's details open with the screen; with none equipped, shownBuff stays
        // null and the final UpdateView hides the details.
        if (record.isEquipment) {
            SetBuffInfo(record);
        }
    }
    UpdateView();
}

void BuffEquipmentPopup::SetBuffInfo(BuffStatData& record) {
    shownBuff = &record;
    const TrainableSkill skill(record);
    const BuffStatTable& row = GetCurrentRow(record);
    currentBuffImage->SetSkill(skill);
    buffNameText.SetText(skill.Name());

    const std::string description = Define::GetSlashDownString(CDataManager::GetStrTableLocale(row.buffSkill_Desc));
    // Counts opening braces, so "{0}s, {1}%, {2}s" gives 3 and is accepted. All four values are
    // passed either way, with the chance last, so a text without it leaves that argument unused.
    if (const int count = GetCharCountInString(description);
        count >= kLeastPlaceholders && count <= kMostPlaceholders) {
        buffExplainText.SetText(Format(description, row.buffSkill_DurationTime, row.buffSkill_Rate,
                                       row.buffSkill_CoolTime, row.buffSkill_Percent));
    }
    buffDurationTimeText.SetText(GetSecondsText(row.buffSkill_DurationTime));
    buffCooldownText.SetText(GetSecondsText(row.buffSkill_CoolTime));
    buffConsumeMpText.SetText(Define::GetThousandCutValue(row.buffSkill_ConsumeMp));
    // All rows are redrawn because the tap may have moved the equipped mark here from another row.
    UpdateView();
}

int BuffEquipmentPopup::GetCharCountInString(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, '{'));
}

void BuffEquipmentPopup::UpdateView() {
    for (BuffSlot* slot : liBuffSlots) {
        slot->UpdateBuffClick();
    }
    const bool isEquipment = shownBuff != nullptr;
    detailRoot.SetActive(isEquipment);
    // A locked buff can be shown without being equipped, and the state label is then hidden.
    buffEquipmentStateText.SetActive(!isEquipment || shownBuff->isEquipment);
    buffEquipmentStateText.SetText(
        CDataManager::GetStrExTableLocale(isEquipment ? TextId::BuffEquipped : TextId::NoBuffEquipped));
}

} // namespace varnok
