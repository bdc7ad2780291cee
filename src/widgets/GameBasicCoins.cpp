/*
 * Fills the currency pills from the player's coin data, showing the optional ones as the caller
 * asks. It does not follow later changes, so it has to be called again after the coins change.
 */
#include "widgets/GameBasicCoins.h"

#include "core/CSpriteManager.h"
#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

void ShowAmount(const Label& pill, int64_t amount, bool isShown = true) {
    pill.SetText(Define::GetThousandCutValue(amount));
    pill.SetActive(isShown);
}

} // namespace

void GameBasicCoins::UpdateGameBasicCoins(bool isRiftPoint, bool isWeaponPoint, bool isRaidPoint, bool isEventPoint) {
    const CoinData& coins = CDataManager::userData().coinData;
    ShowAmount(goldText, coins.gold);
    ShowAmount(trainingPointText, coins.trainingPoint);
    ShowAmount(gemText, coins.gem);
    ShowAmount(riftPoinText, coins.riftPoint, isRiftPoint);
    ShowAmount(raidPointText, coins.raidPoint, isRaidPoint);

    // The weapon amounts are shown or hidden together through their root, so their own pills stay
    // active.
    weaponPointRoot.SetActive(isWeaponPoint);
    ShowAmount(swordPointText, coins.swordPoint);
    ShowAmount(spearPointText, coins.spearPoint);
    ShowAmount(axePointText, coins.axePoint);
    ShowAmount(macePointText, coins.macePoint);

    UpdateEventCoins(isEventPoint);
}

// Packs the events with an open shop into the slots in chart order. With three slots and two open
// shops, slots 0 and 1 are filled and the text of slot 2 is hidden; further shops are left out.
void GameBasicCoins::UpdateEventCoins(bool isEventPoint) {
    size_t slot = 0;
    for (const auto& [eventKey, event] : CDataManager::dicEventTable) {
        if (isEventPoint && slot < eventPointValueTexts.size() && IsPeriodOpenEventShop(eventKey)) {
            eventPointTypeImages[slot].SetSprite(CSpriteManager::GetDynamicSprites(eventKey));
            ShowAmount(eventPointValueTexts[slot], CDataManager::userData().coinData.GetCurrentCoin(eventKey));
            ++slot;
        }
    }
    for (; slot < eventPointValueTexts.size(); ++slot) {
        eventPointValueTexts[slot].SetActive(false);
    }
}

} // namespace varnok
