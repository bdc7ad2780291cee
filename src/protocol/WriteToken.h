#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnok {

/// The "token" of an insert or update, over its "curtime" and "field_data" exactly as they are sent.
std::string MakeWriteToken(int64_t usn, std::string_view curTime, std::string_view fieldData);

} // namespace varnok
