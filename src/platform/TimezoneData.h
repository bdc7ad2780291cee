#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace varnok {

/// Where the time-zone service places this device.
struct TimezoneData {
    std::string zone_id;
    std::string country_code;
    std::string zone_name;
    std::string country_name;
    std::string abbreviation;
    std::string gmt_offset;
    std::string dst;

    Json ToJson() const;
};

/// What the time-zone service says.
struct TimezoneAnswer {
    /// None for a text that is no JSON object.
    static std::optional<TimezoneAnswer> Parse(std::string_view text);

    bool IsSuccess() const { return result_code == 0 && !result_message.empty(); }

    int result_code = 0;
    std::string result_message;
    TimezoneData timezone;
};

} // namespace varnok
