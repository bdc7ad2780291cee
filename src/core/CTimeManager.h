#pragma once

#include <functional>

#include "base/DateTime.h"
#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/Slot.h"

namespace varnok {

/// The game's clock, against which every timed rule is measured. It is universal time: the device's at first, the
/// server's from its first answer on, and between answers it follows real time whatever the time scale.
class CTimeManager : public Object, public Singleton<CTimeManager> {
public:
    using TimeCallback = std::function<void(DateTime)>;

    static constexpr int SERVER_TIMEZONE_OFFSET = 0; ///< Hours.

    CTimeManager();

    DateTime GetCurrentDateTime() const { return m_currentDateTime; }
    static DateTime Now() { return Instance().m_currentDateTime; }

    /// Asks the server for the time. The callback and the result get the clock's time once the answer is applied.
    Future<DateTime> UpdateServerTime(TimeCallback callback = {});

    /// Asks the server for the time, and then ticks for good. Once for a login, when the player's tables have loaded.
    void InitTimeManager();

    /// Monday before 06:00, while the weekly rankings are settled.
    bool IsInInitializingTime() const;
    /// The two minutes on either side of the week's start.
    bool IsInContentLimitInitTime() const;
    /// This time of day on the next Monday.
    DateTime GetRankInitiallizeRemainDateTime() const;

    /// 1 on Sunday, 7 on Monday; -1 for a value that is no weekday.
    static int GetDayUntilNextMonday(DayOfWeek dayOfWeek);
    /// 0 on Monday, 6 on Sunday.
    static int GetChangeMondayBaseDayOfWeek(DayOfWeek dayOfWeek);

    /// Changes only at a tick or an answer of the server.
    DateTime m_currentDateTime;

    /// The clock has moved, by a tick or an answer, after this many seconds of real time. Play time hangs on it.
    Signal<float> timePassed;
    /// When the ticking starts, and then on each whole second, after `timePassed`. The period resets hang on it.
    Signal<DateTime> ticked;

    /// Filled by the server client. It calls back only on success, with no date if the answer held none.
    static inline Slot<void(TimeCallback)> actRequestServerTime;

protected:
    void OnCreated() override { KeepAcrossScenes(); }

private:
    Routine Tick();
    DateTime RunningTime() const;
    void MoveTo(DateTime time);

    double m_currentDateTimeAt = 0; ///< Real seconds since start-up.
};

namespace Define {

/// "Sun" to "Sat", by the game's clock.
std::string GetTodayOfTheWeek();

} // namespace Define
} // namespace varnok
