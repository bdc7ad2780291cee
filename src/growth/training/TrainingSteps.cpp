/*
 * Sells training steps, saves them when a screen closes, and answers whether the guide lets a
 * skill be trained. BuySteps changes only the record and the wallet in memory, so the caller must
 * remember that it succeeded and pass this to SaveTraining as hasBought.
 */
#include "growth/training/TrainingSteps.h"

#include <algorithm>

#include "data/CDataManager.h"
#include "rules/guide/GuideSteps.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kStepCoin = "TrainingPoint";
constexpr int kForceTrainingGuideStep = 5;

} // namespace

bool BuySteps(const TrainableSkill& skill, int requested) {
    CoinData& wallet = CDataManager::userData().coinData;
    const SkillLevel level = skill.CurrentLevel();
    // Training implies that step is below the level's steps, so a positive request buys at least
    // one.
    if (skill.State() != SkillState::Training || !wallet.IsPossiblePurchase(kStepCoin, level.stepPrice * requested)) {
        return false;
    }
    skill.ReportToGuide(skill.kind.stepMission, requested);
    // With 8 of 10 steps done, a request for 5 buys and charges 2.
    const int bought = std::min(requested, level.steps - skill.step);
    skill.step += bought;
    wallet.ConsumeCoin(kStepCoin, level.stepPrice * bought);
    return true;
}

void SaveTraining(const SkillKind& kind, bool hasBought) {
    // Read once before SaveWallet, so that both decisions rest on the same answer.
    const bool isWalletUnsaved = CDataManager::userData().coinData.IsUseCoins();
    if (isWalletUnsaved) {
        kind.SaveWallet(kind.closeEvent);
    }
    if (isWalletUnsaved || hasBought) {
        kind.SaveRecords();
    }
}

GuideVerdict AskGuideAboutTraining(const UserData& user, const TrainableSkill& skill) {
    if (!skill.force || user.guideMissionData.guideMissionNumber != kForceTrainingGuideStep) {
        return GuideVerdict::Allowed;
    }
    const GuideMissionTable* step = FindGuideStep(user, CDataManager::dicGuideMissionTable);
    // The points need to cover just one step here, not a larger request.
    if (!step || step->missionObjectId != skill.id ||
        !user.coinData.IsPossiblePurchase(kStepCoin, skill.CurrentLevel().stepPrice)) {
        return GuideVerdict::Refused;
    }
    return IsGuideStepComplete(user, CDataManager::dicGuideMissionTable) ? GuideVerdict::StepComplete
                                                                         : GuideVerdict::Allowed;
}

} // namespace varnok
