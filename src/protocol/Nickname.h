#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varnok {

inline constexpr int kMaxNicknameLength = 10;

enum class NicknameFault { Empty, HasSpace, BadCharacter, TooLong, ForbiddenWord };

/// The first rule that the name breaks: only ASCII letters and digits, Hangul syllables and CJK ideographs; at most ten
/// of them; and no forbidden word anywhere in it, in the same case.
std::optional<NicknameFault> FindNicknameFault(std::string_view name, std::span<const std::string> forbiddenWords);

} // namespace varnok
