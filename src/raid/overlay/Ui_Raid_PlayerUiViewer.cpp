#include "raid/overlay/Ui_Raid_PlayerUiViewer.h"

#include "base/RandomSource.h"
#include "core/CSpriteManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Tween.h"
#include "rules/raid/RaidEntry.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kForceResetMents = 5;
constexpr float kForceResetMentSeconds = 3;
constexpr Vec2 kForceResetMentStartScale{0.8f, 0.8f};

float FillOf(int64_t current, int64_t start) {
    return current > 0 && start > 0 ? static_cast<float>(current) / static_cast<float>(start) : 0;
}

} // namespace

void Ui_Raid_PlayerUiViewer::SetPlayerUiViewr(const UserData& user, const CharacterStatus& status,
                                              std::string_view weaponType, int playerIndex) {
    characterStatus = &status;
    statusButton.OnClick([this] { OnClickTestStatus(); });
    forceResetRoot.SetActive(false);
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

void Ui_Raid_PlayerUiViewer::UpdateForceResetMent() {
    const int ment = RandomSource::Shared().Range(0, kForceResetMents);
    forceResetMentText.SetText(CDataManager::GetStrExTableLocale(TextId::RaidForceReset + ment));
    forceResetRoot.SetActive(true);
    tween::Kill(forceResetRoot);
    forceResetRoot.SetScale(kForceResetMentStartScale);
    tween::Scale(*this, forceResetRoot, {1, 1}, kForceResetMentSeconds).OnComplete([root = forceResetRoot] {
        root.SetActive(false);
    });
}

void Ui_Raid_PlayerUiViewer::OnClickTestStatus() {
    if (characterStatus) {
        statusRoot->Toggle(*characterStatus, BattleStatusPanel::kRaidRows);
    }
}

} // namespace varnok
