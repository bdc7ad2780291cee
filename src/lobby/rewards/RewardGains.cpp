/*
 * Turns the gains of a reward into entries for the summary popup, one for each gain and in the
 * same order.
 */
#include "lobby/rewards/RewardGains.h"

#include "core/popups/CPopupManager.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {

std::vector<ContentInfo> ToContentInfos(const Gains& gains) {
    std::vector<ContentInfo> contents;
    for (const Gain& gain : gains) {
        ContentInfo& content = contents.emplace_back();
        if (const auto* coin = std::get_if<GainedCoin>(&gain)) {
            content.contentDataBase = CoinGain{coin->coinType, coin->amount};
        } else if (const auto* item = std::get_if<ItemPtr>(&gain)) {
            // Dereferenced twice, as get_if gives a pointer to the ItemPtr; a null ItemPtr must
            // not get here.
            content.contentDataBase = **item;
        } else {
            // std::get throws for any other alternative, so a new kind of gain needs its own
            // branch above.
            content.contentDataBase = std::get<VarnokTitleData>(gain);
        }
    }
    return contents;
}

void ShowGains(const Gains& gains) {
    if (!gains.empty()) {
        OpenPopup<ContentsGainPopup>().SetContentsProductGain(ToContentInfos(gains));
    }
}

} // namespace varnok
