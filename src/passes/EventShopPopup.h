#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/popups/CPopupBase.h"
#include "engine/Routine.h"

namespace varnok {

struct EventShopTable;
struct EventTable;

/// The events that the event shop's tabs can name, by their coin's key.
enum class eEventKeyType { Event_GoldDragon };

/// One product of the event shop, with what is left of its limit.
class EventProductInfo : public Widget {
public:
    using Widget::Widget;

    void SetEventProduct(const EventShopTable& row, int productIndex, Action actUpdatePopup,
                         Action actUpdateToCostumePopup);
    void SetView();
    void OnClickPurchase();

private:
    bool CheckPurchase();
    void PurchaseInner();
    /// What every completed purchase pays and saves (the limits, then the wallet); then the slot and the popup are
    /// drawn again.
    void SaveData();

    Label purchaseLimitCountText{this, "purchaseLimitCountText"};
    Label productNameText{this, "productNameText"};
    Picture productTypeImage{this, "productTypeImage"};
    Label productValueText{this, "productValueText"};
    Picture priceTypeImage{this, "priceTypeImage"};
    Label priceValueText{this, "priceValueText"};
    Node purchaseLimitOnRoot{this, "purchaseLimitOnRoot"};
    Button purchaseButton{this, "purchaseButton", [this] { OnClickPurchase(); }};

    const EventShopTable* eventShopTable = nullptr;
    int productIndex = 0;
    Action actUpdatePopup;
    Action actUpdateToCostumePopup;
};

/// Trades the coins of an event, which stages drop while it runs, for its products, each limited per account.
class EventShopPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Opens the wardrobe, where an event's costume is bought, with what to redraw once it closes.
    using OpenCostumes = std::function<void(Action onClosed)>;

    void SetPopup(OpenCostumes openCostumes = {});
    /// Shows the event of that `eEventKeyType`, with the clock read again; nothing for the one on show, or for an
    /// event that the charts lack.
    void OnClickEventTab(int index);

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    void UpdateEventView();
    /// Each tab names its event's coin; the shown event's is chosen.
    void SetEventTabs();
    void UpdateCoinValue();
    void WriteRemainTimes();
    Routine RemainShopTime();

    Label titleText{this, "titleText"};
    Picture eventConceptImage{this, "eventConceptImage"};
    Label remainShopTimeText{this, "remainShopTimeText"};
    Label coinGetTimeText{this, "coinGetTimeText"};
    Picture coinTypeImage{this, "coinTypeImage"};
    Label coinValueText{this, "coinValueText"};
    List productRoot{this, "productRoot"};
    std::vector<Button> eventTabs = BindAll<Button>(this, "eventTab");

    OpenCostumes actOpenCostumes;
    const EventTable* eventTable = nullptr;
    std::vector<EventProductInfo*> eventProductInfos;
    /// Its own clock: the game's at opening, then a minute later at each step of the countdown.
    DateTime currentDateTime;
    RoutineHandle remainShopTimeCoroutine;
};

} // namespace varnok
