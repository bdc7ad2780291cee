#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/eStageBattleType.h"
#include "rules/Refusal.h"
#include "rules/stages/FieldEntry.h"
#include "state/records/ItemData.h"

namespace varnok {

class UserData;
struct StageData;
struct VarnokMissionTable;

// The progress missions: one chain, one current mission, each done once its stage kind's progress has passed its
// number, and claimed by hand.

/// A mission with number N is done once stage N of its kind is cleared. The row and the badge both ask this.
bool IsVarnokMissionComplete(const StageData& stages, const VarnokMissionTable& mission);
/// No pointer once the chain is claimed to its end.
const VarnokMissionTable* FindCurrentVarnokMission(const UserData& user);
bool IsCurrentVarnokMissionComplete(const UserData& user);

/// `isPossibleReceive` is what the row worked out when it was drawn. A full bag refuses a coin reward too.
std::optional<Refusal> FindMissionClaimRefusal(const UserData& user, bool isPossibleReceive);

/// What a claim paid: an item, or coins of a kind.
struct MissionReward {
    ItemPtr item;
    std::string coinType;
    int64_t value = 0;
};
/// Pays the current mission, saving the bag or the wallet, then moves the chain on and saves it.
MissionReward ClaimVarnokMission(UserData& user);

/// The kind whose tab the go-to opens; none for a key that leads nowhere. The hard mission opens the normal road.
std::optional<eStageBattleType> FindMissionStageKind(const VarnokMissionTable& mission);

/// A weapon and a costume first, then the kind's own checks; a kind whose tab the game lacks is not open yet.
std::optional<GoToRefusal> FindStageGoToRefusal(const UserData& user, eStageBattleType kind);

} // namespace varnok
