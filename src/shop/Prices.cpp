/*
 * Puts the won sign before the grouped digits: 1234567 gives "₩1,234,567".
 */
#include "shop/Prices.h"

#include "core/define/Numbers.h"

namespace varnok {

std::string FormatCashPrice(int64_t price) {
    return "₩" + Define::GetThousandCutValue(price);
}

} // namespace varnok
