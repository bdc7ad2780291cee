#pragma once

#include <string>
#include <string_view>

namespace varnok {

/// Masks the chat's forbidden words with as many "*" as they have characters. Tags are taken out first, so that
/// none can split a word; whole words are found ignoring case, then the words that are masked wherever they occur.
std::string ProcessForbiddenWord(std::string_view message);

} // namespace varnok
