/*
 * Sells an event's products for that event's own coin, and counts down the time left to buy and to
 * earn it. EventShopPopup picks the event and gives each of its rows to an EventProductInfo,
 * together with two actions: one rewrites the coin balance, the other opens the wardrobe. A
 * purchase runs from OnClickPurchase through a question to PurchaseInner, which grants the goods,
 * and on to SaveData, which takes the price and redraws. The event's key ties it all together: it
 * finds the shop rows, the coin, its picture and the player's balance.
 */
#include "passes/EventShopPopup.h"

#include "base/Format.h"
#include "core/CSoundManager.h"
#include "core/CSpriteManager.h"
#include "core/CTimeManager.h"
#include "core/define/Numbers.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/popups/ReconfirmTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/passes/EventShop.h"
#include "state/GachaBoxes.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"
#include "widgets/draws/SelectedGachaPopup.h"
#include "widgets/rewards/ContentsGainPopup.h"

namespace varnok {
namespace {

// Has to agree with the one minute that RemainShopTime adds to currentDateTime at each step;
// changed alone, it would make the shown time run faster or slower than the wait.
constexpr float kCountdownStepSeconds = 60;

std::string SpanText(int textId, TimeSpan span) {
    return Format(CDataManager::GetStrExTableLocale(textId), span.Days(), span.Hours(), span.Minutes());
}

/// The events' keys, by `eEventKeyType`.
constexpr std::string_view kEventKeys[] = {"Event_GoldDragon"};

} // namespace

void EventProductInfo::SetEventProduct(const EventShopTable& row, int index, Action refresh, Action openCostumes) {
    eventShopTable = &row;
    productIndex = index;
    actUpdatePopup = std::move(refresh);
    actUpdateToCostumePopup = std::move(openCostumes);
    // Comes before SetView, so that a product closed for an owned costume is already drawn as
    // closed.
    CloseOwnedEventCostume(CDataManager::userData(), row, index);
    SetView();
}

void EventProductInfo::SetView() {
    const EventShopTable& row = *eventShopTable;
    const EventLimitData* limit = FindEventLimit(CDataManager::userData(), row, productIndex);
    // The stored count is what may still be bought, while the text shows what has been used: with
    // a limit of 3 and 1 left it reads 2/3. Without an entry nothing counts as left, so the text
    // reads 3/3 and the sold-out cover is shown.
    const int left = limit ? limit->eventLimitCount : 0;
    purchaseLimitOnRoot.SetActive(left <= 0);
    purchaseLimitCountText.SetRichText(
        Format("{0}/<color=#ffe435>{1}</color>", row.productLimitCount - left, row.productLimitCount));
    productNameText.SetText(CDataManager::GetStrTableLocale(row.productNameId));
    if (row.productCategory == "Coin") {
        productTypeImage.SetSprite(row.productType);
        productValueText.SetText(Define::GetThousandCutValue(row.productValue));
    } else if (row.productCategory == "Selected_Gacha" && row.productType == "Legend") {
        productTypeImage.SetSprite("LegendBox");
        productValueText.SetText(Define::GetThousandCutValue(row.productValue));
    } else if (row.productCategory == "Gacha") {
        if (const GachaBoxTable* box = CDataManager::dicGachaBoxTable.Find(row.productType)) {
            productTypeImage.SetSprite(box->gachaBoxImageResName);
        }
        // For a box the value is the number of draws, which PurchaseInner passes on to
        // GetGachaBoxList.
        productValueText.SetText(Define::GetThousandCutValue(row.productValue));
    } else if (row.productCategory == "Costume") {
        // For a costume the value is a key into the costume table and not an amount, so the value
        // text is left blank.
        if (const CostumeTable* costume = CDataManager::dicCostumeTable.Find(row.productValue)) {
            productTypeImage.SetSprite(CSpriteManager::GetCostumeSprites(costume->costumeSetTitleId));
        }
        productValueText.SetText("");
    }
    priceTypeImage.SetSprite(row.eventKey);
    priceValueText.SetText(Define::GetThousandCutValue(row.priceValue));
}

// Shows the reason for a refusal itself, so a caller only has to stop when it gets false.
bool EventProductInfo::CheckPurchase() {
    if (const std::optional<Refusal> refusal =
            FindEventPurchaseRefusal(CDataManager::userData(), *eventShopTable, productIndex)) {
        ShowToast(refusal->GetMessage());
        return false;
    }
    return true;
}

void EventProductInfo::OnClickPurchase() {
    PlaySound(eSound::Common_Normal_Touch);
    if (!CheckPurchase()) {
        return;
    }
    const std::string question = Format(CDataManager::GetStrExTableLocale(TextId::EventBuyQuestion),
                                        CDataManager::GetStrTableLocale(eventShopTable->productNameId));
    OpenPopup<ReconfirmTextPopup>().SetReconfirmText(question, WhileAlive([this] { PurchaseInner(); }));
}

void EventProductInfo::PurchaseInner() {
    // Checked a second time because the question stood open in between, and the coins, the limit
    // or the event's time may have changed since the press.
    if (!CheckPurchase()) {
        return;
    }
    const EventShopTable& row = *eventShopTable;
    UserData& user = CDataManager::userData();
    // The goods and their price are stored together; a box is drawn before anything is recorded.
    SaveTogether together(user);
    // Only the coin and box branches reach SaveData at the end. The select box pays later through
    // its callback, a costume is not paid for here, and an unknown category grants and charges
    // nothing.
    if (row.productCategory == "Coin") {
        GrantEventCoin(user, row);
        OpenPopup<ContentsGainPopup>().SetContentsProductGain(
            {ContentInfo{CoinGain{row.productType, row.productValue}}});
    } else if (row.productCategory == "Gacha") {
        const GachaBoxTable* box = CDataManager::dicGachaBoxTable.Find(row.productType);
        // A failed draw changes nothing.
        const ItemList items = box ? GetGachaBoxList(row.productValue, box->gachaBoxServerTableName) : ItemList();
        // A box that is not in the table gives an empty list as well, so past this check `box` is
        // not null and may be dereferenced.
        if (items.empty()) {
            return;
        }
        GrantEventBox(user, items);
        OpenPopup<ItemGachaOpenPopup>().SetItemGachaOpenPopup(box->gachaBoxImageResName, *box, items);
    } else if (row.productCategory == "Selected_Gacha" && row.productType == "Legend") {
        // The select box grants and saves the chosen item; only then is the price paid.
        OpenPopup<SelectedGachaPopup>().SetSelectedGachaPopup(
            row.productType, CDataManager::GetStrExTableLocale(TextId::LegendSelectBox),
            WhileAlive([this] { SaveData(); }));
        return;
    } else if (row.productCategory == "Costume") {
        // Bought in the wardrobe; the product closes once the costume is owned.
        if (actUpdateToCostumePopup) {
            // Called through a copy: when the wardrobe closes, SetPopup hands out new actions
            // through SetEventProduct, and replacing the field while it runs would destroy the
            // action being run.
            const Action open = actUpdateToCostumePopup;
            open();
        }
        return;
    } else {
        return;
    }
    // Reached only after the goods are granted, so each early return above leaves the price
    // untaken.
    SaveData();
}

void EventProductInfo::SaveData() {
    // Never counts a product below nothing left.
    if (FindEventLimit(CDataManager::userData(), *eventShopTable, productIndex)->eventLimitCount > 0) {
        PayEventPurchase(CDataManager::userData(), *eventShopTable, productIndex);
    }
    CPopupManager::Instance().UpdateGameBasicCoins();
    // Comes after the payment, so that the count and the sold-out cover show the purchase just
    // made.
    SetView();
    // SetView redraws this product alone; the balance belongs to the popup and is rewritten
    // through this action.
    const Action refresh = actUpdatePopup;
    refresh();
}

// Also serves as the refresh after the wardrobe closes, so it must work on a popup that is already
// filled. It then looks for the shown event afresh, and closes the popup if there is none.
void EventShopPopup::SetPopup(OpenCostumes openCostumes) {
    actOpenCostumes = std::move(openCostumes);
    currentDateTime = CTimeManager::Now();
    eventTable = FindShownEvent(currentDateTime);
    if (!eventTable) {
        CloseThis();
        return;
    }
    UpdateEventView();
}

void EventShopPopup::OnClickEventTab(int index) {
    // Ignores an index without a key and the tab already open. With the single key in kEventKeys,
    // index 1 is out of range, and index 0 does nothing while that event is shown.
    if (index < 0 || index >= std::ssize(kEventKeys) || kEventKeys[index] == eventTable->eventKey) {
        return;
    }
    const EventTable* event = CDataManager::dicEventTable.Find(kEventKeys[index]);
    // UpdateEventView reads the event's rows without testing for them, so an event without shop
    // rows must be turned away here, before eventTable changes.
    if (!event || !CDataManager::dicEventShopTable.Contains(kEventKeys[index])) {
        return;
    }
    eventTable = event;
    currentDateTime = CTimeManager::Now();
    UpdateEventView();
}

void EventShopPopup::SetEventTabs() {
    for (size_t index = 0; index < eventTabs.size(); ++index) {
        const std::string_view key = index < std::size(kEventKeys) ? kEventKeys[index] : std::string_view();
        const CoinsTable* coin = CDataManager::dicCoinsTable.Find(key);
        // A tab needs both a coin, which gives it its name, and shop rows to open. Tabs beyond the
        // end of kEventKeys are looked up with an empty key.
        const bool isShown = coin && CDataManager::dicEventShopTable.Contains(key);
        eventTabs[index].SetActive(isShown);
        if (isShown) {
            eventTabs[index].SetText(CDataManager::GetStrTableLocale(coin->coinNameDescId));
            eventTabs[index].SetSelected(key == eventTable->eventKey);
            eventTabs[index].OnClick([this, index] { OnClickEventTab(static_cast<int>(index)); });
        }
    }
}

void EventShopPopup::UpdateEventView() {
    const std::string& eventKey = eventTable->eventKey;
    const CoinsTable* coin = CDataManager::dicCoinsTable.Find(eventKey);
    titleText.SetText(Format(CDataManager::GetStrExTableLocale(TextId::EventShopTitle),
                             coin ? CDataManager::GetStrTableLocale(coin->coinNameDescId) : eventKey));
    SetEventTabs();
    const std::vector<EventShopTable>& rows = CDataManager::dicEventShopTable.At(eventKey);
    if (!rows.empty()) {
        eventConceptImage.SetSprite(rows.front().resName);
    }
    coinTypeImage.SetSprite(eventKey);
    UpdateCoinValue();
    // Product views are kept and reused, and new ones are made only when an event has more rows
    // than any before it. Going from 5 rows to 3 hides the last two in the loop below.
    while (eventProductInfos.size() < rows.size()) {
        eventProductInfos.push_back(&Spawn<EventProductInfo>(productRoot.Content()));
    }
    // The wardrobe's close reads the event again, so that a costume bought there closes its product.
    const Action openCostumes =
        actOpenCostumes
            ? Action(WhileAlive([this] { actOpenCostumes(WhileAlive([this] { SetPopup(actOpenCostumes); })); }))
            : Action();
    for (size_t index = 0; index < eventProductInfos.size(); ++index) {
        eventProductInfos[index]->SetActive(index < rows.size());
        if (index < rows.size()) {
            eventProductInfos[index]->SetEventProduct(
                rows[index], static_cast<int>(index), [this] { UpdateCoinValue(); }, openCostumes);
        }
    }
    // Ends the countdown of the event shown before, so that two of them do not both advance
    // currentDateTime.
    remainShopTimeCoroutine.Stop();
    remainShopTimeCoroutine = Start(RemainShopTime());
}

void EventShopPopup::UpdateCoinValue() {
    coinValueText.SetText(
        Define::GetThousandCutValue(CDataManager::userData().coinData.GetCurrentCoin(eventTable->eventKey)));
}

void EventShopPopup::WriteRemainTimes() {
    remainShopTimeText.SetText(SpanText(TextId::EventShopTimeLeft, eventTable->eventShopEndTime - currentDateTime));
    // Earning coins and spending them end at separate times. If the drop ended an hour ago and the
    // shop has three days left, the coin line says that time is over while the shop's line goes on
    // counting.
    const TimeSpan dropLeft = eventTable->eventDropEndTime - currentDateTime;
    coinGetTimeText.SetText(dropLeft.TotalSeconds() <= 0 ? CDataManager::GetStrExTableLocale(TextId::EventCoinTimeOver)
                                                         : SpanText(TextId::EventCoinTimeLeft, dropLeft));
}

Routine EventShopPopup::RemainShopTime() {
    WriteRemainTimes();
    while (true) {
        co_await Seconds(kCountdownStepSeconds);
        // The clock is read only when an event is opened; from then on the time is moved forward
        // by hand, a minute for each wait.
        currentDateTime = currentDateTime + TimeSpan::FromMinutes(1);
        WriteRemainTimes();
        // Tested once a step, so the popup closes at the first step that reaches the end: with 150
        // seconds left at the start, that is the third, after 180 seconds.
        if ((eventTable->eventShopEndTime - currentDateTime).TotalSeconds() <= 0) {
            CloseThis();
            co_return;
        }
    }
}

} // namespace varnok
