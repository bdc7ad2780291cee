#include "server/Time.h"

#include <fmt/format.h>

namespace varnok::server {

using namespace std::chrono;

Time SystemTime() {
    return floor<milliseconds>(system_clock::now());
}

std::string ToIsoText(Time time) {
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

Time StartOfWeek(Time time) {
    const sys_days midnight = floor<days>(time);
    return midnight - (weekday(midnight) - Monday);
}

} // namespace varnok::server
