/*
 * Draws one cell of a login calendar and handles a tap on it. SetAttendance has to come first,
 * since it stores the calendar, the day and the redraw action that the other methods read. It
 * draws the reward once, while UpdateView can be called again to redraw what depends on the
 * player's record. A tap passes the refusal test, then makes the claim, then redraws the calendar,
 * and last opens the popups for what was gained.
 */
#include "lobby/attendance/AttendanceDay.h"

#include <map>

#include "base/Format.h"
#include "base/RandomSource.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Grades.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "lobby/rewards/RewardGains.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"
#include "widgets/draws/SelectedGachaPopup.h"

namespace varnok {
namespace {

/// What a box day says it gives, by its box.
const std::map<std::string, int, std::less<>> kBoxTexts = {
    {"Reward_Weapon_3", TextId::EpicWeaponBoxDay},       {"Legend_Weapon", TextId::LegendWeaponBoxDay},
    {"Reward_Defense_3", TextId::EpicDefenseBoxDay},     {"Legend_Armor", TextId::LegendArmorBoxDay},
    {"Reward_Accessory_3", TextId::EpicAccessoryBoxDay}, {"Legend_Accessory", TextId::LegendAccessoryBoxDay},
};

} // namespace

void AttendanceDay::SetAttendance(const CalendarKind& kind, int calendarDay, Action redraw) {
    calendar = &kind;
    day = calendarDay;
    actUpdatePopupView = std::move(redraw);
    // Days count from 0 in the code and from 1 on the screen, so day 6 reads "7".
    dayText.SetText(std::to_string(day + 1));
    ShowReward(calendar->row(day));
    UpdateView();
}

// Shows either the item view or the plain picture, never both. A reward that matches none of the
// branches leaves the picture and the text as they were.
void AttendanceDay::ShowReward(const AttendanceBaseTable& row) {
    const bool isItem = row.rewardMainType == "Equipment";
    itemRoot.SetActive(isItem);
    rewardTypeImage.SetActive(!isItem);
    if (row.rewardMainType == "Coin") {
        rewardTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(row.rewardSubType));
        rewardValueText.SetText(Define::GetThousandCutValue(row.rewardValue));
    } else if (row.rewardMainType == "WeaponPoint") {
        rewardTypeImage.SetSprite(CSpriteManager::GetDynamicSprites("WeaponPoint"));
        rewardValueText.SetText(Define::GetThousandCutValue(row.rewardValue));
    } else if (row.rewardMainType == "Gacha") {
        rewardTypeImage.SetSprite(CSpriteManager::GetDynamicSprites(
            CDataManager::dicGachaBoxTable.At(row.rewardSubType).gachaBoxImageResName));
        // A box that the map lacks gets its picture but keeps the text the label already had.
        if (const auto text = kBoxTexts.find(row.rewardSubType); text != kBoxTexts.end()) {
            rewardValueText.SetText(CDataManager::GetStrExTableLocale(text->second));
        }
    } else if (row.rewardMainType == "Selected_Gacha" && row.rewardSubType == "Legend") {
        rewardTypeImage.SetSprite(CSpriteManager::GetDynamicSprites("LegendBox"));
        rewardValueText.SetText(CDataManager::GetStrExTableLocale(TextId::LegendSelectBox));
    } else if (isItem) {
        // An equipment id leads to a list of rows, and the first one supplies the grade, the stars
        // and the name. The list must not be empty.
        const EquipmentStatTable& item = CDataManager::dicEquipmentStatTable.At(row.rewardId).front();
        itemGradeImage.SetSprite(Define::GetGradeBg(item.minGrade, -1));
        itemImage.SetSprite(
            CSpriteManager::GetDynamicSprites(CDataManager::dicEquipmentNameTable.At(item.equipment_Id).resourceName));
        mingradeStarView->SetStar(item.minGrade);
        rewardValueText.SetText(Define::GetThousandCutValue(row.rewardValue));
    }
}

void AttendanceDay::UpdateView() {
    UserData& user = CDataManager::userData();
    const AttendanceBaseData& record = calendar->record(user);
    blockPanelRoot.SetActive(IsDayTaken(user, *calendar, day));
    currentAttendanceEffect.SetActive(day == record.dayIndex);
    // Only the season counts adverts: today's count until it is taken, and none yet on the days to come.
    const bool isCounted =
        calendar->requiredCount && (day > record.dayIndex || (day == record.dayIndex && !record.isReceive));
    currentAdsCountText.SetActive(isCounted);
    if (isCounted) {
        // The cast holds only for a calendar with a requiredCount, whose record is a
        // SeasonAttendanceData. If today and tomorrow both need 3 and one advert has been counted,
        // today reads "(1 / 3)" and tomorrow "(0 / 3)".
        const int done =
            day == record.dayIndex ? static_cast<const SeasonAttendanceData&>(record).currentRewardAdsCount : 0;
        currentAdsCountText.SetText(Format("({0} / {1})", done, calendar->requiredCount(day)));
    }
}

void AttendanceDay::OnClickReceive() {
    PlaySound(eSound::Common_Normal_Touch);
    UserData& user = CDataManager::userData();
    // Tested before anything is changed, so a refused tap ends with a toast and the record as it
    // was.
    if (const std::optional<Refusal> refusal = FindAttendanceRefusal(user, *calendar, day)) {
        ShowToast(refusal->GetMessage());
        return;
    }
    const AttendanceGrant grant = ClaimAttendance(user, *calendar, RandomSource::Shared());
    const Action redraw = actUpdatePopupView;
    // Comes after the claim, so that the cells read the record as the claim left it.
    redraw();
    ShowGains(grant.gains);
    if (grant.selectBox) {
        OpenPopup<SelectedGachaPopup>().SetSelectedGachaPopup(grant.selectBox->first, grant.selectBox->second);
    }
    if (grant.draw) {
        // The box is taken out of the grant into the callback, because the grant is a local that
        // ends with this method and the callback may run later.
        DrawForAttendance(user, *calendar, *grant.draw, [box = grant.draw->box](const ItemList& items) {
            OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(box->gachaBoxImageResName, *box, items);
        });
    }
}

} // namespace varnok
