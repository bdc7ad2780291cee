#include "shop/Prices.h"

#include "core/define/Numbers.h"

namespace varnok {

std::string FormatCashPrice(int64_t price, LanguageState language) {
    const std::string amount = Define::GetThousandCutValue(price);
    switch (language) {
    case LanguageState::Korean:
        return "₩" + amount;
    case LanguageState::ChineseSimplified:
        return "¥" + amount + ".00";
    case LanguageState::ChineseTraditional:
        return "NT$" + amount + ".00";
    case LanguageState::English:
        break;
    }
    return "$" + amount + ".00";
}

} // namespace varnok
