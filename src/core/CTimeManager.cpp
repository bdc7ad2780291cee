/*
 * Keeps the game's clock as a pair: a date, and the real time at which it was set. RunningTime
 * extrapolates from the pair, and MoveTo replaces it, both for server answers and for ticks. Tick
 * first waits for a server answer, then signals once per whole second.
 */
#include "core/CTimeManager.h"

#include <array>

#include "engine/Guarded.h"
#include "engine/Time.h"

namespace varnok {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr TimeSpan kRankSettlingTime = TimeSpan::FromHours(6);
constexpr TimeSpan kContentLimitMargin = TimeSpan::FromMinutes(2);

// Time since Monday 00:00: Wednesday 05:00 gives 2 days and 5 hours.
TimeSpan SinceMonday(DateTime time) {
    return TimeSpan::FromDays(CTimeManager::GetChangeMondayBaseDayOfWeek(time.GetDayOfWeek())) + time.TimeOfDay();
}

} // namespace

CTimeManager::CTimeManager()
    : m_currentDateTime(Time::UtcNow().AddHours(SERVER_TIMEZONE_OFFSET)),
      m_currentDateTimeAt(Time::RealtimeSinceStartup()) {}

Future<DateTime> CTimeManager::UpdateServerTime(TimeCallback callback) {
    const Future<DateTime> applied;
    actRequestServerTime(WhileAlive([this, applied, callback = std::move(callback)](DateTime serverTime) {
        if (!serverTime.IsNone()) {
            MoveTo(serverTime.AddHours(SERVER_TIMEZONE_OFFSET));
        }
        // Set even when the answer held no date; otherwise Tick would wait on it for good. The
        // clock then simply keeps its old time.
        applied.Set(m_currentDateTime);
        if (callback) {
            callback(m_currentDateTime);
        }
    }));
    return applied;
}

void CTimeManager::InitTimeManager() {
    Start(Tick());
}

bool CTimeManager::IsInInitializingTime() const {
    return SinceMonday(m_currentDateTime) < kRankSettlingTime;
}

bool CTimeManager::IsInContentLimitInitTime() const {
    const TimeSpan sinceMonday = SinceMonday(m_currentDateTime);
    // The end is exclusive and the start inclusive: Sunday 23:58:00 counts, Monday 00:02:00 no
    // longer does.
    return sinceMonday < kContentLimitMargin || sinceMonday >= TimeSpan::FromDays(kDaysPerWeek) - kContentLimitMargin;
}

DateTime CTimeManager::GetRankInitiallizeRemainDateTime() const {
    // On a Monday this is seven days ahead, never the same day.
    return m_currentDateTime.AddDays(GetDayUntilNextMonday(m_currentDateTime.GetDayOfWeek()));
}

int CTimeManager::GetDayUntilNextMonday(DayOfWeek dayOfWeek) {
    if (dayOfWeek < DayOfWeek::Sunday || dayOfWeek > DayOfWeek::Saturday) {
        return -1;
    }
    return kDaysPerWeek - GetChangeMondayBaseDayOfWeek(dayOfWeek);
}

int CTimeManager::GetChangeMondayBaseDayOfWeek(DayOfWeek dayOfWeek) {
    // Sunday is 0 in the enum: (0 + 6) % 7 = 6, and Monday gives (1 + 6) % 7 = 0.
    return (static_cast<int>(dayOfWeek) + kDaysPerWeek - 1) % kDaysPerWeek;
}

// A listener that fails is reported, and the clock goes on.
Routine CTimeManager::Tick() {
    const Future<DateTime> synchronised = UpdateServerTime();
    co_await synchronised;
    // Compares whole seconds, not a full second of waiting: from 10.9 the next tick is due at
    // 11.0. A long frame that reaches 13.2 gives one tick, not three.
    const auto isNextSecond = [this] { return RunningTime().ToUnixSeconds() > m_currentDateTime.ToUnixSeconds(); };
    while (true) {
        Guarded([this] { ticked(m_currentDateTime); });
        co_await NextFrame();
        co_await Until(isNextSecond);
        MoveTo(RunningTime());
    }
}

DateTime CTimeManager::RunningTime() const {
    return m_currentDateTime.AddSeconds(Time::RealtimeSinceStartup() - m_currentDateTimeAt);
}

void CTimeManager::MoveTo(DateTime time) {
    const double now = Time::RealtimeSinceStartup();
    // Must be taken before m_currentDateTimeAt is overwritten. It is the real time passed, not the
    // size of the jump in the date.
    const auto elapsed = static_cast<float>(now - m_currentDateTimeAt);
    m_currentDateTime = time;
    m_currentDateTimeAt = now;
    Guarded([&] { timePassed(elapsed); });
}

std::string Define::GetTodayOfTheWeek() {
    constexpr std::array kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return kDayNames.at(static_cast<size_t>(CTimeManager::Now().GetDayOfWeek()));
}

} // namespace varnok
