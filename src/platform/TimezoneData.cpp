/*
 * Converts time-zone data to and from JSON. One table pairs each JSON key with its member, and
 * both directions loop over it, so reading and writing cannot drift apart.
 */
#include "platform/TimezoneData.h"

#include "base/JsonValueExtention.h"

namespace varnok {
namespace {

// A new field needs a row here as well as its member; without the row it is neither read nor
// written.
constexpr std::pair<std::string_view, std::string TimezoneData::*> kFields[] = {
    {"zone_id", &TimezoneData::zone_id},
    {"country_code", &TimezoneData::country_code},
    {"zone_name", &TimezoneData::zone_name},
    {"country_name", &TimezoneData::country_name},
    {"abbreviation", &TimezoneData::abbreviation},
    {"gmt_offset", &TimezoneData::gmt_offset},
    {"dst", &TimezoneData::dst},
};

} // namespace

Json TimezoneData::ToJson() const {
    Json json = Json::Object();
    for (const auto& [key, field] : kFields) {
        json.Set(key, this->*field);
    }
    return json;
}

std::optional<TimezoneAnswer> TimezoneAnswer::Parse(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) {
        return std::nullopt;
    }
    TimezoneAnswer answer{SafeGetInt(*json, "result_code"), SafeGetString(*json, "result_message"), {}};
    // An answer without "timezone" is still returned, with its zone fields empty, so that the
    // caller can read the result code and message.
    if (const Json* zone = json->Find("timezone")) {
        for (const auto& [key, field] : kFields) {
            answer.timezone.*field = SafeGetString(*zone, key);
        }
    }
    return answer;
}

} // namespace varnok
