#pragma once

#include <cstdint>
#include <string>

#include "base/Language.h"

namespace varnok {

/// A price in money as the player's region writes it: "₩5,500", "¥5,500.00", "NT$5,500.00" or "$5,500.00".
std::string FormatCashPrice(int64_t price, LanguageState language = CurrentLanguage());

} // namespace varnok
