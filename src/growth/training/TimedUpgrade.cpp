/*
 * Runs the wait between two levels of a force or a buff: the player pays, an end time is set, and
 * the wait then runs out, is shortened by a video or is skipped with gems. A TrainableSkill refers
 * to the player's record, so these functions change the record itself although they take the skill
 * as const. StartUpgrade sets isActivating and upgradeEndTime together and RaiseLevel clears them
 * together. The video cooldown lives apart from the skills, in a field of the reward ads data that
 * the SkillKind points to.
 */
#include "growth/training/TimedUpgrade.h"

#include <cmath>

#include "base/Numeric.h"
#include "core/CTimeManager.h"
#include "data/CDataManager.h"
#include "platform/InGameLogAnalytics.h"
#include "rules/badges/CContentUpdateStateManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kFinishCoin = "Gem";
// The gem constants are stored multiplied by this, so an entry of 5000 reads as 0.05.
constexpr float CHANGE_RATE_VALUE = 100000;

CoinData& Wallet() {
    return CDataManager::userData().coinData;
}

DateTime& VideoCooldownEnd(const SkillKind& kind) {
    return CDataManager::userData().rewardAdsData.*kind.videoCooldownEnd;
}

float GemCoefficient(std::string_view name) {
    return static_cast<float>(CDataManager::GetConst(name)) / CHANGE_RATE_VALUE;
}

std::string DescribeForLog(const TrainableSkill& skill) {
    return CDataManager::GetStrTableLocale(skill.TitleId(), true) + " " + skill.UpgradeText(true);
}

// At level 3 of 10 this leaves level 4 with step 0. At the top level only the level stays put; the
// steps and the timer are still reset, so the upgrade cannot remain marked as running.
void RaiseLevel(const TrainableSkill& skill) {
    if (skill.level < skill.TopLevel()) {
        ++skill.level;
    }
    skill.step = 0;
    skill.isActivating = false;
    skill.upgradeEndTime = DateTime::None();
}

} // namespace

std::optional<TrainableSkill> FindRunningUpgrade(eSkillType type) {
    for (const TrainableSkill& skill : TrainableSkill::All(type)) {
        if (skill.isActivating) {
            return skill;
        }
    }
    return std::nullopt;
}

// Negative once the end has passed, -5 five seconds after it. An idle skill gives 0, so check
// isActivating to tell idle from due.
double GetRemainingSeconds(const TrainableSkill& skill) {
    return skill.isActivating ? (skill.upgradeEndTime - CTimeManager::Now()).TotalSeconds() : 0;
}

// The coin is checked before the weapon points, so when both are short only the coin is named. For
// weapon points the wallet is asked about "SwordPoint", say, but the result is the bare "Sword".
std::optional<std::string> FindMissingUpgradeCoin(const TrainableSkill& skill) {
    const SkillLevel level = skill.CurrentLevel();
    if (!Wallet().IsPossiblePurchase(level.upgradeCoin, level.upgradePrice)) {
        return level.upgradeCoin;
    }
    if (skill.force && !Wallet().IsPossiblePurchase(level.WeaponPointCoin(), level.weaponPoints)) {
        return level.weaponType;
    }
    return std::nullopt;
}

void StartUpgrade(const TrainableSkill& skill) {
    skill.ReportToGuide(skill.kind.upgradeMission, 1);
    CContentUpdateStateManager::Instance().UpdateContentUpdateState_SpreadOnces(eLobbyContentStateType_Once::Mission);

    // Price and duration belong to the level being left, as the level itself rises only on
    // completion.
    const SkillLevel level = skill.CurrentLevel();
    Wallet().ConsumeCoin(level.upgradeCoin, level.upgradePrice);
    if (skill.force) {
        Wallet().ConsumeCoin(level.WeaponPointCoin(), level.weaponPoints);
    }
    skill.isActivating = true;
    skill.upgradeEndTime = CTimeManager::Now().AddSeconds(level.upgradeSeconds);

    skill.kind.SaveWallet(skill.kind.upgradeEvent, DescribeForLog(skill));
    skill.kind.SaveRecords();
    LobbyRefresh::actUpdateLobbyLevelUpState(eSkillLevelUpEventType::None, skill.kind.type);
}

// Checks that the upgrade is running, not that its time is up, so the caller must look at
// GetRemainingSeconds first. A second call finds isActivating cleared and does nothing.
void CompleteUpgrade(const TrainableSkill& skill) {
    if (skill.isActivating) {
        RaiseLevel(skill);
        skill.kind.SaveRecords();
    }
}

int64_t GetGemPrice(int seconds) {
    if (seconds <= 0) {
        return 0;
    }
    const double gemPerSecond_A = GemCoefficient("Traning_Gem_Per_Second_A");
    const double decay = 1.0f - GemCoefficient("Traning_Gem_Per_Second_B");
    const double gemPerSecond_C = GemCoefficient("Traning_Gem_Per_Second_C");
    const double gemPerSecond_D = GemCoefficient("Traning_Gem_Per_Second_D");
    // The first second costs A + D, and with B between 0 and 1 and C above 0 the rate sinks
    // towards D. With A 0.05, B 0.01, C 0.5 and D 0.01, 100 seconds give 0.01 + 0.99^9 * 0.05,
    // about 0.0557 each, so 5.57 is rounded up to 6 gems.
    const double perSecond = gemPerSecond_D + std::pow(decay, std::pow(seconds, gemPerSecond_C) - 1) * gemPerSecond_A;
    return CutToLong(std::ceil(perSecond * seconds));
}

int64_t GetGemPrice(const TrainableSkill& skill) {
    return GetGemPrice(CutToInt(GetRemainingSeconds(skill)));
}

bool FinishUpgradeWithGems(const TrainableSkill& skill) {
    const int64_t consumeGem = GetGemPrice(skill);
    if (consumeGem <= 0 || !Wallet().IsPossiblePurchase(kFinishCoin, consumeGem)) {
        return false;
    }
    // Taken before RaiseLevel because the text reads the current level: a step from 3 to 4 would
    // otherwise be logged as 4 to 5.
    const std::string description = DescribeForLog(skill);
    RaiseLevel(skill);
    Wallet().ConsumeCoin(kFinishCoin, consumeGem);

    skill.kind.SaveWallet(skill.kind.gemFinishEvent, description);
    skill.kind.SaveRecords();
    LobbyRefresh::actUpdateLobbyLevelUpState(eSkillLevelUpEventType::ImmediateComplete, skill.kind.type);
    return true;
}

void GrantVideoCut(const TrainableSkill& skill) {
    const SkillKind& kind = skill.kind;
    InGameLogAnalytics::Analytics::SendRewardAds(kind.videoAnalyticsName);
    VideoCooldownEnd(kind) = CTimeManager::Now().AddSeconds(CDataManager::GetConst(kind.videoCooldownConst));
    if (skill.isActivating) {
        // The new end may lie in the past. The upgrade is then due, but its level rises only
        // through CompleteUpgrade.
        skill.upgradeEndTime = skill.upgradeEndTime.AddSeconds(-CDataManager::GetConst(kind.videoCutConst));
        kind.SaveRecords();
    }
    CDataManager::userData().SetRewardAdsData(true);
    LobbyRefresh::actUpdateLobbyLevelUpState(eSkillLevelUpEventType::Reward, kind.type);
}

std::optional<double> UpdateVideoCooldown(const SkillKind& kind) {
    DateTime& end = VideoCooldownEnd(kind);
    if (end.IsNone()) {
        return std::nullopt;
    }
    if (end > CTimeManager::Now()) {
        return (end - CTimeManager::Now()).TotalSeconds();
    }
    // Clearing the end makes later calls return early, so a finished cooldown is saved once and
    // not on every poll.
    end = DateTime::None();
    CDataManager::userData().SetRewardAdsData(true);
    return std::nullopt;
}

} // namespace varnok
