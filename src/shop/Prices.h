#pragma once

#include <cstdint>
#include <string>

namespace varnok {

/// A price in money. Every cash price is an amount of won, whatever the player's language: "₩5,500", grouped as the
/// four languages all group digits.
std::string FormatCashPrice(int64_t price);

} // namespace varnok
