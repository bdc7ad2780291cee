/*
 * Fills the detail view of an item with two sections, each shown only if the item's row calls for
 * it. The first lists the potentials that a chosen limit grade can give, and a tap on one opens
 * the ranges of its bands. The second shows the pieces of the item's set and the set's passives
 * for a chosen piece count. Both sections keep their last choice in a member and redraw from it,
 * and they hold pointers to table rows, which must stay in place while the view is in use.
 */
#include "growth/limit/ItemDetailInfoPopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Grades.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/upgrades/PotentialBands.h"
#include "rules/upgrades/Potentials.h"
#include "rules/upgrades/SetBonusPreview.h"
#include "state/UserData.h"

namespace varnok {
namespace {

// The total comes first and the gain follows in green: a base of 10 with a bonus of 5 reads
// 15(▲5).
constexpr char kBonusPattern[] = "{0}<color=#30ff00>(▲{1})</color>";

} // namespace

void LimitUpPassivePreView::SetLimitUpPassivePreview(const EquipmentLimitTable& row, int chance,
                                                     std::function<void(const EquipmentLimitTable&)> actOpen) {
    // Only the address is kept, so the caller must pass a row that outlives this widget, not a
    // temporary.
    equipmentLimitTable = &row;
    actOpenLimitUpPotentialRatePopup = std::move(actOpen);
    const std::string passive =
        Format(CDataManager::GetStrTableLocale(row.limitPassiveSkillId), row.limitPassiveSkill_MinValue);
    passiveType.SetText(Format(CDataManager::GetStrExTableLocale(TextId::PotentialChance), passive, chance));
    // A range from 3 to 8 reads (3%-8%) for a percentage and (3-8) otherwise.
    passiveRange.SetText(Format(row.isMarkPercent ? "({0}%-{1}%)" : "({0}-{1})", row.limitPassiveSkill_MinValue,
                                row.limitPassiveSkill_MaxValue));
}

void CostumePotentialInfo::SetInfo(int band, std::string_view text) {
    // Adds the band to the first text id, so the band texts must have consecutive ids in band
    // order.
    bandText.SetText(CDataManager::GetStrExTableLocale(TextId::PotentialBandFirst + band));
    rateText.SetText(text);
}

void LimitUpPotentialRatePopup::OpenPopup(const EquipmentLimitTable& row) {
    // Limited both by the row's percentages and by the number of slots. A row with three
    // percentages fills slots 0 to 2, and the loop below hides the others.
    const int bands = static_cast<int>(std::min(row.listPassiveSkillValuePercents.size(), kBands));
    for (int band = bands - 1; band >= 0; --band) {
        potentialInfos[static_cast<size_t>(band)]->SetInfo(band, FormatPotentialBand(row, band));
    }
    for (size_t band = 0; band < kBands; ++band) {
        potentialInfos[band]->Root().SetActive(static_cast<int>(band) < bands);
    }
    Root().SetActive(true);
}

void LimitUpDetailInfo::SetLimitUpDetailInfo(int id) {
    itemId = id;
    // Goes through the tap handler with the grade already held, so the buttons and the list are
    // redrawn together for the new item.
    OnClickLimitUpGrade(grade);
}

void LimitUpDetailInfo::OnClickLimitUpGrade(int limitGrade) {
    grade = limitGrade;
    for (size_t button = 0; button < gradeButtons.size(); ++button) {
        gradeButtons[button].SetSelected(kLimitGrades[button] == grade);
        gradeButtons[button].SetText(
            Format(CDataManager::GetStrExTableLocale(TextId::LimitGradeButton), kLimitGrades[button]));
    }
    UpdateLimitUpPassives();
}

// Leaves `rows` empty if the item, the grade or its group is not found; the loop at the end then
// hides all previews.
void LimitUpDetailInfo::UpdateLimitUpPassives() {
    const std::vector<EquipmentStatTable>* grades = CDataManager::dicEquipmentStatTable.Find(itemId);
    std::span<const EquipmentLimitTable> rows;
    if (grades && !grades->empty()) {
        // The rows are taken to run upwards from the lowest grade, one per grade: with a lowest
        // grade of 3, grade 5 is index 2. A grade below the lowest gives a negative difference,
        // which becomes a huge unsigned number and fails the bounds check.
        const size_t index = static_cast<size_t>(grade - grades->front().minGrade);
        if (index < grades->size()) {
            const auto part = (*grades)[index].dicLimitUpParts.find(grade);
            // A grade without a group shows no rows.
            if (part != (*grades)[index].dicLimitUpParts.end()) {
                rows = Potentials::FindCandidates(part->second.limitUpPassiveGroupId);
            }
        }
    }
    // Preview widgets are reused and their number only grows. After five rows, a grade with three
    // fills the first three and hides the other two.
    while (liPassivePreviews.size() < rows.size()) {
        liPassivePreviews.push_back(&Spawn<LimitUpPassivePreView>(limitUpPassivePreViewRoot));
    }
    for (size_t i = 0; i < liPassivePreviews.size(); ++i) {
        liPassivePreviews[i]->Root().SetActive(i < rows.size());
        if (i < rows.size()) {
            liPassivePreviews[i]->SetLimitUpPassivePreview(
                rows[i], GetPotentialTypeChance(rows, i),
                [this](const EquipmentLimitTable& row) { OpenLimitUpPotentialRatePopup(row); });
        }
    }
}

void LimitUpDetailInfo::OpenLimitUpPotentialRatePopup(const EquipmentLimitTable& row) {
    PlaySound(eSound::Common_Normal_Touch);
    limitUpPotentialRatePopup->OpenPopup(row);
}

// Returns true if the press was used up by closing the rate popup, and false if that popup was not
// open and the press is still to be handled.
bool LimitUpDetailInfo::OnBackButton() {
    if (!limitUpPotentialRatePopup->Root().IsActiveSelf()) {
        return false;
    }
    limitUpPotentialRatePopup->OnClickClosePopup();
    return true;
}

void ItemSetInfo_SmallPopup::SetItemSetInfo_SmallPopup(const EquipmentStatTable& row) {
    const EquimentNameTable* name = CDataManager::dicEquipmentNameTable.Find(row.equipment_Id);
    const std::string setName = name ? CDataManager::GetStrTableLocale(name->equipmnet_SetTitleId) : "";
    setNameText.SetRichText(Format(CDataManager::GetStrExTableLocale(TextId::SetInfoTitle), setName,
                                   Define::GetGradeColorHexCode(row.minGrade), Define::GetGradeName(row.minGrade)));
    for (const auto& [id, grades] : CDataManager::dicEquipmentStatTable) {
        // Looks only at the first row of each item, so an item appears once however many grades it
        // has. The item being viewed belongs to the group too and gets its own cell.
        if (grades.empty() || grades.front().setGroupId != row.setGroupId) {
            continue;
        }
        ItemSimpleSlot& cell = Spawn<ItemSimpleSlot>(itemSimpleSlotRoot);
        cell.SetItemSimpleSlot(grades.front(), true);
        // Pieces that the player does not own are shown locked.
        cell.SetContentLock(!IsHaveSetItem(id));
        liItemSimpleSlots.push_back(&cell);
    }
}

// Compares ids alone, so a piece counts as owned at whatever grade the player has it.
bool ItemSetInfo_SmallPopup::IsHaveSetItem(int equimentId) {
    return std::ranges::any_of(CDataManager::userData().liItemDatas,
                               [equimentId](const ItemPtr& item) { return item->itemId == equimentId; });
}

void LimitUpSetPassiveInfo::SetLimitUpSetPassiveInfo(int step, std::string_view passiveText) {
    setIndexText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::SetPieces), step));
    passiveTypeText.SetRichText(passiveText);
}

// SetBasicInfo has to come first, as it picks the piece count that the other two calls read.
void LimitUpSetPassiveDetailInfo::SetLimitUpSetPassiveDetailInfo(const EquipmentStatTable& row) {
    equipmentStatTable = &row;
    SetBasicInfo();
    UpdateButtons();
    SetLimitUpSetPassive();
}

void LimitUpSetPassiveDetailInfo::SetBasicInfo() {
    liNeedPassiveAllCounts = SetBonusPreview::GetCounts(*equipmentStatTable);
    // Starts at the first count offered. Without counts, the old value stays and the loop below
    // hides all the buttons.
    if (!liNeedPassiveAllCounts.empty()) {
        setPassiveAllCount = liNeedPassiveAllCounts.front();
    }
    for (size_t button = 0; button < setCountButtons.size(); ++button) {
        const bool isShown = button < liNeedPassiveAllCounts.size();
        setCountButtons[button].SetActive(isShown);
        if (isShown) {
            setCountButtons[button].SetText(Format("x{0}", liNeedPassiveAllCounts[button]));
        }
    }
}

void LimitUpSetPassiveDetailInfo::OnClickSetCount(size_t button) {
    // A button past the end of the counts is hidden, and `at` would throw for it instead of
    // reading outside the list.
    OnClickSetPassiveButton(liNeedPassiveAllCounts.at(button));
}

void LimitUpSetPassiveDetailInfo::OnClickSetPassiveButton(int count) {
    PlaySound(eSound::Common_Normal_Touch);
    setPassiveAllCount = count;
    UpdateButtons();
    SetLimitUpSetPassive();
}

void LimitUpSetPassiveDetailInfo::UpdateButtons() {
    for (size_t button = 0; button < liNeedPassiveAllCounts.size() && button < setCountButtons.size(); ++button) {
        setCountButtons[button].SetSelected(liNeedPassiveAllCounts[button] == setPassiveAllCount);
    }
}

// Redraws the fixed set of slots for the chosen count. Slots without a line are hidden, so nothing
// remains from a count with more lines.
void LimitUpSetPassiveDetailInfo::SetLimitUpSetPassive() {
    const std::vector<SetBonusPreview::Line> lines = SetBonusPreview::GetLines(*equipmentStatTable, setPassiveAllCount);
    for (size_t index = 0; index < limitUpSetPassiveInfos.size(); ++index) {
        const bool isShown = index < lines.size();
        limitUpSetPassiveInfos[index]->Root().SetActive(isShown);
        if (!isShown) {
            continue;
        }
        const SetBonusPreview::Line& line = lines[index];
        const std::string passive = CDataManager::GetStrTableLocale(line.passiveId);
        // With a bonus, the coloured total and gain go into the passive's text as one value;
        // without one, the plain base value does.
        const std::string text = line.bonus
                                     ? Format(passive, Format(kBonusPattern, line.baseValue + *line.bonus, *line.bonus))
                                     : Format(passive, line.baseValue);
        limitUpSetPassiveInfos[index]->SetLimitUpSetPassiveInfo(line.step, text);
    }
}

void ItemDetailInfoPopup::SetItemDetialInfoPopup(const ItemData& item, const EquipmentStatTable& row) {
    itemData = item;
    limitUpDetailInfo->Root().SetActive(row.isPossibeLimitUp);
    if (row.isPossibeLimitUp) {
        limitUpDetailInfo->SetLimitUpDetailInfo(item.itemId);
    }
    setRoot.SetActive(row.setGroupId != 0);
    // Group 0 means the item has no set. Returning here also keeps the set search from matching
    // other items that have no set.
    if (row.setGroupId == 0) {
        return;
    }
    itemSetInfo_Small->SetItemSetInfo_SmallPopup(row);
    limitUpSetPassiveDetailInfo->SetLimitUpSetPassiveDetailInfo(row);
}

} // namespace varnok
