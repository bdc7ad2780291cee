/*
 * Fills the status sheet from the current user data and the weapon type now equipped.
 * SetCharacterStatusPopup runs the whole pass: the header, then one StatusGroup for each group
 * that StatusSheet supplies, then the worn title. Each stat's value comes from a function stored
 * in its sheet row, so this code only places captions, formatted values and headings. The title
 * part can be refreshed later by itself, through the callback handed to the title popup.
 */
#include "growth/status/CharacterStatusPopup.h"

#include <array>

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/stats/Calculator_BattleScore.h"
#include "rules/stats/StatCalculators.h"
#include "rules/status/StatusSheet.h"
#include "state/UserData.h"
#include "widgets/figures/HeroStill.h"

namespace varnok {
namespace {

/// The heading of each group, where a part of the sheet begins; 0 for none. The weapon groups are headed by their
/// style's name.
constexpr std::array<int, StatusSheet::kGroupCount> kHeadings{
    TextId::StatusBasic, 0, 0, 0, TextId::StatusBonus, 0, 0, 0, 0, 0, TextId::StatusForces, 0, 0};
constexpr std::array<std::string_view, 4> kWeaponGroupStyles{"Sword", "Axe", "Spear", "Mace"};
// Groups 6 to 9 take their headings from the four styles above, in that order, so this index has
// to follow the order of StatusSheet::GetGroups().
constexpr size_t kFirstWeaponGroup = 6;
constexpr Vec2 kRowSize{430, 30};

} // namespace

void StatusGroup::SetStatusGroup(std::string_view heading) {
    groupTitleText.SetActive(!heading.empty());
    groupTitleText.SetText(heading);
}

StatusInfo& StatusGroup::AddRow() {
    StatusInfo& row = Spawn<StatusInfo>(rowRoot);
    row.Root().SetFlag("paper", true);
    row.Root().SetSize(kRowSize);
    return row;
}

void CharacterStatusPopup::OnCreated() {
    ShowHeroStill(*this, heroView);
}

void CharacterStatusPopup::SetCharacterStatusPopup() {
    // OnClickVarnokTitlePopup calls the slot without checking it, so the button must stay hidden
    // while nothing is set.
    varnokTitleButton.SetActive(static_cast<bool>(actOpenVarnokTitlePopup));
    SetHeader();
    SetStatusRows();
    UpdateVarnokTitle();
}

void CharacterStatusPopup::SetHeader() {
    const UserData& userData = CDataManager::userData();
    const std::string& weaponType = userData.currentEquipmentTypeData.currentEquipmentType;
    userNickNameText.SetText(CDataManager::nickName());
    userLevelText.SetText(CDataManager::GetStrExTableLocale(TextId::StatusLevel) +
                          std::to_string(userData.playerData.level));
    const StatusSheet::Experience experience = StatusSheet::GetExperience(userData);
    userExpProgressBar.SetFill(static_cast<float>(experience.fill));
    userExpText.SetText(std::to_string(experience.exp) + " / " + std::to_string(experience.need));
    userExpPercent.SetText(experience.percent);
    battleScoreText.SetText(
        CDataManager::GetStrExTableLocale(TextId::StatusBattleScore) + " " +
        Define::GetNumSeparator(static_cast<long double>(Calculator_BattleScore::GetBattleScore(userData, weaponType)),
                                false));
    // Faster than every tier, the hero only runs: the texts stay empty.
    const FlyMoveTable* flyMove = Calculator_MoveSpeed::GetCurrentMoveSpeedTable(userData, weaponType);
    flyMoveTitleText.SetText(flyMove ? CDataManager::GetStrTableLocale(flyMove->flyMoveTitleId) : "");
    flyMoveSubTitleText.SetText(
        flyMove ? Format(CDataManager::GetStrTableLocale(flyMove->flyMoveSubTitleId), flyMove->consumeMp) : "");
}

// Adds widgets and clears none, so a second call on the same popup would list the groups twice.
void CharacterStatusPopup::SetStatusRows() {
    const UserData& userData = CDataManager::userData();
    const std::string& weaponType = userData.currentEquipmentTypeData.currentEquipmentType;
    const std::span<const StatusSheet::Group> groups = StatusSheet::GetGroups();
    for (size_t index = 0; index < groups.size(); ++index) {
        StatusGroup& group = Spawn<StatusGroup>(statusList.Content());
        const bool isWeapon = index >= kFirstWeaponGroup && index < kFirstWeaponGroup + kWeaponGroupStyles.size();
        // The weapon test has to come before the table, where groups 6 to 9 hold 0. Index 7 gives
        // 7 - 6 = 1, which is "Axe"; index 4 reads its heading from kHeadings; index 5 finds 0
        // there, and SetStatusGroup hides the empty text.
        group.SetStatusGroup(isWeapon ? Define::GetItemSubTypeName(kWeaponGroupStyles[index - kFirstWeaponGroup])
                             : kHeadings[index] != 0 ? CDataManager::GetStrExTableLocale(kHeadings[index])
                                                     : "");
        for (const StatusSheet::Row& row : groups[index].rows) {
            // The row's own function works out the stat for this weapon type, so a new stat needs
            // a new sheet row and no change here.
            const double value = row.source(userData, weaponType);
            group.AddRow().SetStatusInfo(CDataManager::GetStrExTableLocale(row.captionId),
                                         StatusSheet::FormatValue(row.format, value), row.isPercent);
        }
    }
}

void CharacterStatusPopup::UpdateVarnokTitle() {
    const VarnokTitleTable* title =
        CDataManager::dicVarnokTitleTable.Find(CDataManager::userData().chatData.varnokTitleId);
    // With no table row for the worn id the image is hidden, so a sprite set earlier does not stay
    // in view.
    varnokTitleImage.SetActive(title != nullptr);
    if (title) {
        varnokTitleImage.SetSprite(CSpriteManager::GetVarnokTitleSprites(title->varnokTitleResName));
    }
    varnokTitle_Once.SetContentUpdateState();
}

void CharacterStatusPopup::OnClickVarnokTitlePopup() {
    PlaySound(eSound::Common_Normal_Touch);
    // The sheet passes itself as the lifetime, which keeps the callback from reaching a sheet that
    // has closed.
    actOpenVarnokTitlePopup(*this, [this] { UpdateVarnokTitle(); });
    varnokTitle_Once.SetContentUpdateState();
}

} // namespace varnok
