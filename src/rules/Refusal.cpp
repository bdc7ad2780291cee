/*
 * Turns a refusal into text by filling its arguments into the localized sentence, and builds the
 * refusal for a missing coin.
 */
#include "rules/Refusal.h"

#include "core/define/Names.h"
#include "data/CDataManager.h"

namespace varnok {

std::string Refusal::GetMessage() const {
    return FormatList(CDataManager::GetStrExTableLocale(textId), arguments);
}

Refusal LackOf(std::string_view priceType) {
    return Refusal{Define::GetPriceTypeLackTextId(priceType), {Define::GetPriceTypeName(priceType)}};
}

} // namespace varnok
