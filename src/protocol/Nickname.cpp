/*
 * Checks a nickname against the rules in a fixed order and reports the first one broken.
 */
#include "protocol/Nickname.h"

#include <algorithm>

#include "base/Text.h"

namespace varnok {
namespace {

// Compares whole code points, so the name must be decoded from UTF-8 first.
bool IsAllowed(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return first <= character && character <= last; };
    const bool isHangulSyllable = within(0xAC00, 0xD7AF);
    const bool isIdeograph = within(0x4E00, 0x9FFF);
    return within('0', '9') || within('a', 'z') || within('A', 'Z') || isHangulSyllable || isIdeograph;
}

} // namespace

std::optional<NicknameFault> FindNicknameFault(std::string_view name, std::span<const std::string> forbiddenWords) {
    if (name.empty()) {
        return NicknameFault::Empty;
    }
    if (!std::ranges::all_of(ToUtf32(name), IsAllowed)) {
        // A space wins over other bad characters: "a !" gives HasSpace, "a!" gives BadCharacter.
        return Contains(name, " ") ? NicknameFault::HasSpace : NicknameFault::BadCharacter;
    }
    // Each character allowed above takes one UTF-16 unit, so this counts characters, not bytes:
    // ten Hangul syllables pass although they fill 30 bytes.
    if (Utf16Length(name) > kMaxNicknameLength) {
        return NicknameFault::TooLong;
    }
    if (std::ranges::any_of(forbiddenWords, [name](const std::string& word) { return Contains(name, word); })) {
        return NicknameFault::ForbiddenWord;
    }
    return std::nullopt;
}

} // namespace varnok
