#include "raid/overlay/Ui_Raid_PlayerUiViewer.h"

#include "core/CSpriteManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "rules/raid/RaidEntry.h"
#include "state/UserData.h"

namespace varnok {
namespace {

float FillOf(int64_t current, int64_t start) {
    return current > 0 && start > 0 ? static_cast<float>(current) / static_cast<float>(start) : 0;
}

} // namespace

void Ui_Raid_PlayerUiViewer::SetPlayerUiViewr(const UserData& user, std::string_view weaponType, int playerIndex) {
    playerOrderText.SetText(Define::GetCharacterOrderName(playerIndex));
    // Without a costume worn by his style, the template's face stays.
    if (const CostumeData* costume = FindRaidCostume(user, weaponType)) {
        if (const CostumeTable* row = CDataManager::dicCostumeTable.Find(costume->costumeId)) {
            costumeImage.SetSprite(CSpriteManager::GetCostumeSprites(row->costumePortraitId));
        }
    }
    deadRoot.SetActive(false);
}

void Ui_Raid_PlayerUiViewer::UpdateHpMpState(const CurrentPlayerInfo& info) {
    if (info.currentHp != shownHp) {
        shownHp = info.currentHp;
        hpFillAmountImage.SetFill(FillOf(info.currentHp, info.startHp));
        hpText.SetText(Define::OutOf(std::max<int64_t>(info.currentHp, 0), info.startHp));
        deadRoot.SetActive(info.currentHp <= 0);
    }
    if (info.currentMp != shownMp) {
        shownMp = info.currentMp;
        mpFillAmountImage.SetFill(FillOf(info.currentMp, info.startMp));
        mpText.SetText(Define::OutOf(info.currentMp, info.startMp));
    }
}

} // namespace varnok
