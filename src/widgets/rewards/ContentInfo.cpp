/*
 * Names the cell that suits the held alternative and writes the content as JSON, where anything
 * but a coin has the value -1.
 */
#include "widgets/rewards/ContentInfo.h"

#include "base/Json.h"

namespace varnok {

std::string_view ContentInfo::contentType() const {
    // The names stand in the order of the variant's alternatives, since index() selects them. An
    // alternative added without a name here would still compile and give an empty one.
    constexpr std::array<std::string_view, std::variant_size_v<decltype(contentDataBase)>> kTypes = {
        "CoinContent", "ItemContent", "PetContent", "CostumeContent", "VarnokTitleContent"};
    return kTypes[contentDataBase.index()];
}

Json ContentInfo::GetContentInfo() const {
    const CoinGain noCoin{.contentCoinType = "", .contentCoinValue = -1};
    const CoinGain& coin =
        std::holds_alternative<CoinGain>(contentDataBase) ? std::get<CoinGain>(contentDataBase) : noCoin;
    return Json::Object({{"contentType", std::string(contentType())},
                         {"CoinValue", coin.contentCoinValue},
                         {"CoinType", coin.contentCoinType}});
}

} // namespace varnok
