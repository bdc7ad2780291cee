#pragma once

#include "base/DateTime.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "rules/time/PeriodChecks.h"

namespace varnok {

/// What the passing of time does to the player: it counts his play time, and runs the resets of a new day, week or
/// month. Days begin at midnight in universal time, weeks on Monday. It follows CTimeManager, which must exist first,
/// and hands the player's state to the rules of PeriodChecks.h.
class CPeriodManager : public Object, public Singleton<CPeriodManager> {
public:
    /// Seconds a day. The addition that passes it still counts whole.
    static constexpr int kMaxGameConnectTime = varnok::kMaxGameConnectTime;

    /// Credits play time, and saves it on each full minute. Nothing counts until the offline reward is settled.
    void AddGameConnectTime(float dt);

    /// Runs one set of resets if the day has turned since the last, however long ago that was.
    void CheckPeriodResets(DateTime currentDateTime);

protected:
    void OnCreated() override;
};

} // namespace varnok
