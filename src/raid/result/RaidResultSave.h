#pragma once

#include "rules/raid/RaidResult.h"

namespace varnok {

/// A score that beat the best goes to the weekly board; the local best was already taken by the settlement.
void CheckRankRaidStage(const RaidSettlement& settlement);

/// Settles an ended attempt and saves it, as the result does when it opens: a loss is saved too. A clear saves the
/// player and his progress first; both save the wallet and then the raid record. A new best goes to the weekly board.
/// An attempt that the weekly reset overtook is neither settled nor saved; it gives none.
std::optional<RaidSettlement> SaveRaidResult(UserData& user, int currentStage, const RaidOutcome& outcome,
                                             const CharacterStatus& leader, bool isInResetWindow);

} // namespace varnok
