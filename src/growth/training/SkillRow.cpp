/*
 * Shows one trainable skill and sells its steps and its timed upgrade. Draw picks the visible
 * parts from the skill's state, while UpdateBasicStepUpState handles prices and greying, which
 * also depend on the wallet and the guide. A step purchase redraws this row and then calls the
 * owner, which can refresh the other rows too. An accepted upgrade starts at once and closes the
 * popups.
 */
#include "growth/training/SkillRow.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/define/Names.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/training/SkillScreens.h"
#include "growth/training/TimedUpgrade.h"
#include "growth/training/TrainingSteps.h"

namespace varnok {
namespace {} // namespace

void SkillRow::SetSkill(const TrainableSkill& shown, Action onStepsBought) {
    // Must come first: the drawing and click methods read `skill` without checking that it is set.
    skill.emplace(shown);
    actStepsBought = std::move(onStepsBought);
    skillIcon->SetSkill(shown);
    ShowSkillName(nameText, shown);
    stepButtons->SetStepButtons(StepWindow::Fixed, [this](int mulValue) { OnClickStepUpgrade(mulValue); });
    Draw();
    UpdateBasicStepUpState();
}

void SkillRow::Draw() {
    const SkillLevel level = skill->CurrentLevel();
    const SkillState state = skill->State();
    const bool isTraining = state == SkillState::Training;
    const bool isReady = state == SkillState::ReadyToUpgrade;
    const bool isLocked = state == SkillState::Locked;

    levelText.SetText(isReady ? skill->UpgradeText() : skill->LevelText());
    attackText.SetActive(!isReady);
    attackText.SetText(skill->AttackText());

    stepButtons->SetActive(isTraining);
    stepBar.SetActive(isTraining || isLocked);
    // Step 3 of 10 fills 0.3; without the casts, integer division would give 0. A locked skill
    // keeps the bar in view but empty.
    stepBar.SetFill(isTraining ? static_cast<float>(skill->step) / static_cast<float>(level.steps) : 0);
    stepText.SetText(Format("{0}/{1}", skill->step, level.steps));

    upgradeButton.SetActive(isReady);
    upgradePrice->SetActive(isReady);
    upgradePrice->SetPrice(level);

    lockText.SetActive(isLocked);
    lockText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::LevelNumber), level.unlockLevel));
    maxRoot.SetActive(state == SkillState::Maximum);
}

void SkillRow::UpdateBasicStepUpState() {
    const int64_t stepPrice = skill->CurrentLevel().stepPrice;
    // At a step price of 50 the buttons show 50, 500 and 5000.
    stepButtons->ShowPrices([stepPrice](int mulValue) { return stepPrice * mulValue; });

    const GuideVerdict verdict = AskGuideAboutTraining(CDataManager::userData(), *skill);
    // Has to follow ShowPrices, which sets the flag on each button from the wallet alone and would
    // light x1 again.
    if (verdict == GuideVerdict::Refused) {
        stepButtons->GreySingleStep();
    }
    // Only Allowed lights the button; any other verdict leaves it grey, even one that does not
    // grey x1.
    upgradeButton.SetFlag("lit", verdict == GuideVerdict::Allowed);
}

bool SkillRow::IsPossibleTrainingForGuide() const {
    return AskGuideAboutTraining(CDataManager::userData(), *skill) == GuideVerdict::Allowed;
}

void SkillRow::OnClickStepUpgrade(int mulValue) {
    // Grey buttons still send their presses, so the guide is asked again here.
    if (!IsPossibleTrainingForGuide()) {
        return;
    }
    if (BuySteps(*skill, mulValue)) {
        PlaySound(skill->kind.stepSound);
        stepButtons->CountPurchase();
        Draw();
        // Draw leaves the prices alone; the owner's callback is what brings them up to date after
        // the points are spent.
        RunIfSet(actStepsBought);
    }
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void SkillRow::OnClickLevelUpgrade() {
    if (!IsPossibleTrainingForGuide()) {
        return;
    }
    if (const std::optional<std::string> missing = FindMissingUpgradeCoin(*skill)) {
        ShowToast(Define::GetPriceTypeLackDescription(*missing));
    } else {
        PlaySound(eSound::Common_Popup_Open);
        // The offer is a popup of its own, so its answer counts only while this row still exists.
        OpenUpgradeOffer(*skill, WhileAlive([this] { StartLevelUpgrade(); }));
    }
    CPopupManager::Instance().UpdateGameBasicCoins();
}

void SkillRow::StartLevelUpgrade() {
    StartUpgrade(*skill);
    // The subclass hook runs before the popups close, while the row it belongs to is still there.
    OnUpgradeStarted();
    // The training screen goes without its closing save: the start has just written the same tables.
    CPopupManager::Instance().CloseAllPopups();
}

} // namespace varnok
