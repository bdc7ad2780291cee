#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "rules/Refusal.h"

namespace varnok {

class UserData;
struct StagePassData;
struct StagePassTable;

/// The two rewards of a step: the free one, and the one of the bought pass. Both open by progress alone.
enum class PassTrack { Free, Purchase };

/// What tells the four passes apart: where their progress is read, how far it goes, and how a step is named.
struct PassCategory {
    std::string_view name;                             ///< "Stage", "RiftStage", "RiftHardStage" or "Level".
    OrderedMap<int, StagePassData> UserData::*records; ///< Every step has one, made when the table loads.
    int (*progress)(const UserData& user);
    int (*maximum)(); ///< The progress at which every step counts as reached.
    bool isLevel;     ///< A level reaches its own step; a stage is reached once passed.
    std::span<const std::string_view> countedPassTypes; ///< The passes whose paid rewards light the badge.
    int logWordTextId;                                  ///< Also the label of the category's button.
    /// The text of the notice on a locked step.
    Refusal (*lockRefusal)(int stepNumber);
};

/// In button order.
std::span<const PassCategory> PassCategories();
const PassCategory* FindPassCategory(std::string_view name);

bool IsPassAtMax(const UserData& user, const PassCategory& category);
/// By progress alone, with no regard to the maximum.
bool IsPassStepReached(const UserData& user, const PassCategory& category, int stepNumber);
/// Reached, or the category is at its maximum.
bool IsPassStepOpen(const UserData& user, const PassCategory& category, int stepNumber);

/// The category's word in the server's log, always in Korean.
const std::string& GetLogStr(const PassCategory& category);

int GetPassReward(const StagePassTable& row, PassTrack track);
bool IsPassClaimed(const UserData& user, const StagePassTable& row, PassTrack track);
/// Nothing when the step is open; its notice when it is still ahead.
std::optional<Refusal> FindPassClaimRefusal(const UserData& user, const StagePassTable& row);
/// Marks the reward claimed, pays its gems and saves the wallet, then the passes. Only when open and not claimed.
int ClaimPassReward(UserData& user, const StagePassTable& row, PassTrack track);

/// A reached step's free reward waits; the maximum does not count here.
bool IsPossibleGainStagePassBasic(const UserData& user);
/// An open step of a counted pass has its paid reward waiting, whatever its amount.
bool IsPossibleGainStagePassPurchase(const UserData& user);
/// The same test over one category's rows, in chart order.
bool IsCheckPassCategory(const UserData& user, const PassCategory& category,
                         const OrderedMap<int, StagePassTable>& rows);

} // namespace varnok
