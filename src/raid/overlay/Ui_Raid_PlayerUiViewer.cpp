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
#include "widgets/figures/PlayerBase.h"

namespace varnok {
namespace {

constexpr int kForceResetMents = 5;
constexpr float kForceResetMentSeconds = 3;
constexpr Vec2 kForceResetMentStartScale{0.9f, 0.9f};
constexpr float kMpChangeSeconds = 0.4f;

float FillOf(int64_t current, int64_t most) {
    return most > 0 ? static_cast<float>(current) / static_cast<float>(most) : 0;
}

} // namespace

void Ui_Raid_PlayerUiViewer::SetPlayerUiViewr(const UserData& user, const CharacterStatus& status,
                                              std::string_view weaponType, int playerIndex) {
    characterStatus = &status;
    statusButton.OnClick([this] { OnClickTestStatus(); });
    forceResetRoot.SetActive(false);
    playerOrderText.SetText(Define::GetCharacterOrderName(playerIndex));
    const CostumeData* costume = FindRaidCostume(user, weaponType);
    costumeImage.SetSprite(
        PlayerBase::PortraitOf(costume ? CDataManager::dicCostumeTable.Find(costume->costumeId) : nullptr));
    // He begins whole.
    const auto hp = static_cast<int64_t>(status.hp);
    const auto mp = static_cast<int64_t>(status.mp);
    UpdateHpMpState(1, 1, Define::OutOf(hp, hp), Define::OutOf(mp, mp));
}

void Ui_Raid_PlayerUiViewer::UpdateHpMpState(float hpFillAmout, float mpFillAmout, const std::string& hp,
                                             const std::string& mp) {
    hpFillAmountImage.SetFill(hpFillAmout);
    hpText.SetText(hp);
    // A running change of the mana is drawn after this in every frame, and ends on the mana as it is now; written
    // here as well, the text would be laid out twice a frame, once for each value.
    if (!mpCountChange.IsActive()) {
        mpFillAmountImage.SetFill(mpFillAmout);
        mpText.SetText(mp);
    }
    deadRoot.SetActive(hpFillAmout <= 0);
}

void Ui_Raid_PlayerUiViewer::UpdateMpStateDirection(int64_t startMp, int64_t endMp, int64_t maxMp) {
    // The later of two changes was the one drawn while both ran, so the earlier one goes.
    mpFillChange.Kill();
    mpCountChange.Kill();
    mpFillChange = tween::Value(*this, FillOf(startMp, maxMp), FillOf(endMp, maxMp), kMpChangeSeconds,
                                [bar = mpFillAmountImage](float fill) { bar.SetFill(fill); });
    // The count is a new text in every frame, and in a raid four of them may run at once.
    mpText.SetHasty(true);
    mpCountChange = tween::Count(*this, startMp, endMp, kMpChangeSeconds, [text = mpText, maxMp](int64_t mp) {
                        text.SetText(Define::OutOf(mp, maxMp));
                    }).OnComplete([text = mpText] { text.SetHasty(false); });
}

void Ui_Raid_PlayerUiViewer::UpdateForceResetMent() {
    const int ment = RandomSource::Shared().Range(0, kForceResetMents);
    forceResetMentText.SetText(CDataManager::GetStrExTableLocale(TextId::RaidForceReset + ment));
    // The word stands where his name is, for as long as it lasts.
    forceResetRoot.SetActive(true);
    playerOrderText.SetActive(false);
    tween::Kill(forceResetRoot);
    forceResetRoot.SetScale(kForceResetMentStartScale);
    tween::Scale(*this, forceResetRoot, {1, 1}, kForceResetMentSeconds)
        .OnComplete([root = forceResetRoot, name = playerOrderText] {
            root.SetActive(false);
            name.SetActive(true);
        });
}

void Ui_Raid_PlayerUiViewer::OnClickTestStatus() {
    if (characterStatus) {
        statusRoot->Toggle(*characterStatus, BattleStatusPanel::kRaidRows);
    }
}

} // namespace varnok
