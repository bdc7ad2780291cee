/*
 * Joins the four parts without separators, in this order, and returns the SHA-256 of the result as
 * hex text.
 */
#include "protocol/WriteToken.h"

#include <fmt/format.h>

#include "base/Digest.h"
#include "base/Settings.h"

namespace varnok {

std::string MakeWriteToken(int64_t usn, std::string_view curTime, std::string_view fieldData) {
    return Sha256Hex(fmt::format("{}{}{}{}", usn, curTime, Settings::Get().tokenConstant, fieldData));
}

} // namespace varnok
