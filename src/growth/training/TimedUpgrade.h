#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "growth/training/TrainableSkill.h"

// The timed upgrade that takes a force or a buff to its next level. One of each kind runs at a time. Its end is a time
// on the server's clock, so it goes on while the game is closed; every change is saved at once.
namespace varnok {

/// The one that runs or is due.
std::optional<TrainableSkill> FindRunningUpgrade(eSkillType type);

/// Not above 0 once it is due.
double GetRemainingSeconds(const TrainableSkill& skill);

/// The first thing that the wallet lacks to start it, as Define::GetPriceTypeLackDescription takes it.
std::optional<std::string> FindMissingUpgradeCoin(const TrainableSkill& skill);

/// Pays for it and starts it. Ask FindMissingUpgradeCoin first.
void StartUpgrade(const TrainableSkill& skill);

/// Raises the level of a skill whose time is up.
void CompleteUpgrade(const TrainableSkill& skill);

/// The gems that skip so many seconds. The longer the wait, the less a second costs.
int64_t GetGemPrice(int seconds);
/// The same for the whole seconds that are left now; 0 when there are none.
int64_t GetGemPrice(const TrainableSkill& skill);

/// False, with nothing done, when the gems are short or no time is left to skip.
bool FinishUpgradeWithGems(const TrainableSkill& skill);

/// The reward of a video: starts the cooldown, and shortens the upgrade unless that has ended meanwhile.
void GrantVideoCut(const TrainableSkill& skill);

/// The seconds until the next video; none when one may be watched. Clears and saves a cooldown that has run out.
std::optional<double> UpdateVideoCooldown(const SkillKind& kind);

} // namespace varnok
