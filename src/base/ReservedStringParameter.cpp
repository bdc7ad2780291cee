/*
 * Hashes a name by its UTF-16 units instead of its UTF-8 bytes, with unsigned arithmetic that
 * wraps on overflow.
 */
#include "base/ReservedStringParameter.h"

#include "base/Text.h"

namespace varnok {
namespace {

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : ToUtf32(text)) {
        if (character > 0xFFFF) {
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            // The low ten bits of 0x10000 are zero, so it need not be subtracted here: U+1F600
            // becomes D83D DE00.
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        } else {
            units += static_cast<char16_t>(character);
        }
    }
    return units;
}

} // namespace

int32_t ReservedStringParameter::GetHashCode() const {
    constexpr uint32_t kSeed = 5381;
    constexpr uint32_t kStep = 33;
    constexpr uint32_t kMix = 1566083941;
    // The even and the odd units are hashed apart.
    uint32_t halves[] = {kSeed, kSeed};
    const std::u16string units = ToUtf16(m_parameterName);
    // Reading units[size()] is allowed and gives 0, which ends the loop.
    for (size_t i = 0; units[i] != 0; ++i) {
        halves[i % 2] = (halves[i % 2] * kStep) ^ units[i];
    }
    return static_cast<int32_t>(halves[0] + halves[1] * kMix);
}

} // namespace varnok
