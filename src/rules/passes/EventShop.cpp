/*
 * Finds the event whose shop is shown, and checks, charges and delivers purchases in it. Stock is
 * kept per event as a list of limits, which a product reaches by its index.
 * FindEventPurchaseRefusal must come back empty before PayEventPurchase, which takes one from the
 * stock and the price from the wallet. The goods are handed over separately by the Grant
 * functions.
 */
#include "rules/passes/EventShop.h"

#include "core/define/Names.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {

const EventTable* FindShownEvent(DateTime now) {
    for (const auto& [eventKey, rows] : CDataManager::dicEventShopTable) {
        const EventTable* event = CDataManager::dicEventTable.Find(eventKey);
        // The first match in the order of the shop chart wins. A shop without an event row, or
        // whose end is now or earlier, is passed over.
        if (event && event->eventShopEndTime > now) {
            return event;
        }
    }
    return nullptr;
}

namespace {

// One template serves both overloads of FindEventLimit: auto* becomes a pointer to const when the
// user is const.
template <class User>
auto* LimitIn(User& user, const EventShopTable& row, int productIndex) {
    auto* limits = user.dicEventLimitDatas.Find(row.eventKey);
    // std::ssize is signed, so the comparison with an int index is sound. A list of 3 limits
    // accepts 0 to 2, and anything else gives null.
    return !limits || productIndex < 0 || productIndex >= std::ssize(*limits) ? nullptr : &(*limits)[productIndex];
}

} // namespace

EventLimitData* FindEventLimit(UserData& user, const EventShopTable& row, int productIndex) {
    return LimitIn(user, row, productIndex);
}

const EventLimitData* FindEventLimit(const UserData& user, const EventShopTable& row, int productIndex) {
    return LimitIn(user, row, productIndex);
}

std::optional<Refusal> FindEventPurchaseRefusal(const UserData& user, const EventShopTable& row, int productIndex) {
    const EventLimitData* limit = FindEventLimit(user, row, productIndex);
    if (!limit || limit->eventLimitCount <= 0) {
        return Refusal{TextId::EventSoldOut};
    }
    // Only box products put items in the bag, so only they ask for a free place.
    if (row.productCategory == "Gacha" || row.productCategory == "Selected_Gacha") {
        if (std::optional<Refusal> full = FindBagSpaceRefusal(user, 1)) {
            return full;
        }
    }
    // A costume passes without a look at the wallet. For the rest the event key doubles as the
    // coin type that the price is paid in.
    if (row.productCategory == "Costume" || user.coinData.IsPossiblePurchase(row.eventKey, row.priceValue)) {
        return std::nullopt;
    }
    return Refusal{Define::GetPriceTypeLackTextId(row.eventKey), {Define::GetPriceTypeName(row.eventKey)}};
}

void PayEventPurchase(UserData& user, const EventShopTable& row, int productIndex) {
    SaveTogether together(user);
    // The limit is dereferenced unchecked, which relies on the refusal check having found it with
    // stock left.
    --FindEventLimit(user, row, productIndex)->eventLimitCount;
    user.SetEventLimitData(true);
    user.coinData.ConsumeCoin(row.eventKey, row.priceValue);
    user.SetCoinData(true, LogCategory::Log(eLogCategory::EventShop, eLogCategory::EventProductBuy),
                     CDataManager::GetStrTableLocale(row.productNameId, true));
}

// Only adds the coins; it makes no SetCoinData call of its own.
void GrantEventCoin(UserData& user, const EventShopTable& row) {
    user.coinData.AddCoin(row.productType, row.productValue);
}

void GrantEventBox(UserData& user, const ItemList& items) {
    for (const ItemPtr& item : items) {
        user.AddItemData(item);
    }
    // Saved and logged once for the whole batch, after the last item is in the bag.
    user.SetInventoryData(true, LogCategory::EquipInsert(eLogCategory::EventShop, eLogCategory::EventProductBuy,
                                                         LogCategory::GetLogItems(items)));
    user.CheckItemBookFirstGain_List(items);
}

// For a costume product, productValue is the costume's id. Setting the stock of an owned one to 0
// makes FindEventPurchaseRefusal report it as sold out. A stock already at 0 returns false, so
// repeated calls do not save again.
bool CloseOwnedEventCostume(UserData& user, const EventShopTable& row, int productIndex) {
    const CostumeData* costume = user.dicCostumeDatas.Find(row.productValue);
    EventLimitData* limit = FindEventLimit(user, row, productIndex);
    if (row.productCategory != "Costume" || !costume || !costume->isPurchase || !limit || limit->eventLimitCount <= 0) {
        return false;
    }
    limit->eventLimitCount = 0;
    user.SetEventLimitData(true);
    return true;
}

} // namespace varnok
