#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/Slot.h"

namespace varnok {

struct GuideMissionData;
struct GuideMissionTable;

/// The guide: a chain of small goals, of which one is current. Its step number also unlocks most of the game
/// (see FindContentsLock). Once the chain is finished, reports are ignored. The chain's rules are in GuideSteps.h;
/// these are the names the rest of the game calls, on the player's own state.
class CGuideMissionManager : public Object, public Singleton<CGuideMissionManager> {
public:
    /// An object id that matches whatever the step asks for.
    static constexpr int kAnyObject = 0;

    static GuideMissionData& guideMissionData();

    /// Reports an action, which counts and is saved if the current step asks for it. With `isDirectCompareType` the
    /// count replaces the progress instead of adding to it.
    void CheckGuideMission(std::string_view missionType, int missionObjectId = kAnyObject, int actionCount = 1,
                           bool isDirectCompareType = false);
    /// The same, but an object id above the step's matches too.
    void CheckGuideMissionUpThanId(std::string_view missionType, int missionObjectId, int actionCount = 1,
                                   bool isDirectCompareType = false);

    bool IsCompleteGuideMission() const;

    /// No pointer once the chain is finished; the two below then give -1.
    const GuideMissionTable* GetCurrentGuideMissionTable() const;
    int GetGuideObjectId() const;
    int GetMissionCount() const;

    /// For the analytics: the chart row of a step that was claimed.
    static inline Slot<void(int guideMissionTableId)> actGuideMissionCleared;
    /// For the analytics, at every advance: whether it has left behind the step that unlocks each kind of stage.
    static inline Slot<void(bool isPastWantedUnlock, bool isPastDailyUnlock)> actGuideAdvanced;

protected:
    void OnCreated() override { KeepAcrossScenes(); }
};

} // namespace varnok
