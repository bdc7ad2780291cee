/*
 * Does the bot's daily errands from the lobby: it collects what is free and spends on a short list
 * of goods. The errands mostly ask the game's rules first whether there is something to gain, then
 * check that the button can be tapped, so a closed feature counts as 0 instead of failing. Screens
 * that an errand opens are closed again before it returns, because the next one looks for its
 * button in the lobby. Buy() is the exception: it works inside the shop that Shop() has opened.
 */
#include "tools/playtest/bot/Chores.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "core/popups/CPopupManager.h"
#include "data/CDataManager.h"
#include "data/rows/ShopTables.h"
#include "rules/CGameUtils.h"
#include "rules/attendance/Calendars.h"
#include "rules/draws/ForgeDraws.h"
#include "rules/passes/EventShop.h"
#include "rules/passes/FreeGem.h"
#include "rules/passes/StagePasses.h"
#include "rules/rewards/PlayTimeReward.h"
#include "rules/rewards/TimeReward.h"
#include "rules/shop/Purchases.h"
#include "rules/unlock/ContentsUnlockKey.h"
#include "rules/upgrades/LimitUp.h"
#include "state/UserData.h"
#include "widgets/draws/ItemGachaOpenPopup.h"

namespace varnok {
namespace {

/// A calendar, and the taps from the lobby that open it.
struct CalendarDoor {
    const CalendarKind* calendar;
    // The last path is the button of the calendar itself; those before it only lead there.
    std::initializer_list<std::string_view> way;
};

const std::array kCalendars{
    CalendarDoor{&kBeginnerCalendar, {"beginnerAttendanceIcon"}},
    CalendarDoor{&kMonthlyCalendar, {"menuButton", "monthlyButton"}},
    CalendarDoor{&kSeasonCalendar, {"menuButton", "seasonButton"}},
};

// One kind without a refusal is enough, since a single button then takes them all.
bool HasTimeReward(const UserData& user, DateTime now) {
    for (int kind = 0; kind < CountTimeRewardKinds(user); ++kind) {
        if (!FindTimeRewardRefusal(user, kind, now)) {
            return true;
        }
    }
    return false;
}

/// The gems he keeps for tickets and draws.
constexpr int64_t kGemReserve = 1'000;
constexpr std::string_view kGained = "ContentsGainPopup/okButton";

/// What he buys with points: the weekly boxes of the three main types.
constexpr std::array kRiftPointBuys{"RiftShop_100001", "RiftShop_200001", "RiftShop_300001"};
constexpr std::string_view kMedalsForGems = "MedalShop_1";
constexpr std::string_view kAdvertTile = "RewardAdsGemPackage/onClickPurchaseButton";

} // namespace

// C++ leaves open in which order the calls of this sum run, so no errand may count on another
// having gone before it. The result adds unlike things: a full mailbox counts as 1, while passes
// count by the prize.
int Chores::DoAll() {
    return TakeMail() + SignCalendars() + TakeTimeReward() + TakePlayTimeGems() + ClaimPasses() + DrawFreeBoxes() +
           Shop();
}

int Chores::TakeMail() {
    if (!hand.CanTap("mailButton")) {
        return 0;
    }
    hand.Open("mailButton");
    const bool hasMail = game.Screen().IsVisible("Mail[0]");
    if (hasMail) {
        hand.Tap("allGainButton");
    }
    hand.Close();
    return hasMail ? 1 : 0;
}

int Chores::SignCalendars() {
    UserData& user = CDataManager::userData();
    int signed_ = 0;
    for (const auto& [calendar, way] : kCalendars) {
        // The day's index also picks the button: a dayIndex of 4 taps AttendanceDay[4].
        const int today = calendar->record(user).dayIndex;
        if (FindAttendanceRefusal(user, *calendar, today)) {
            continue;
        }
        signed_ += Claim(way, fmt::format("AttendanceDay[{}]/button", today));
    }
    return signed_;
}

int Chores::TakeTimeReward() {
    if (!HasTimeReward(CDataManager::userData(), game.GetClock().UtcNow())) {
        return 0;
    }
    return Claim({"timeRewardIcon"}, "allGetRewardButton");
}

int Chores::TakePlayTimeGems() {
    if (!IsPossibleGain(CDataManager::userData())) {
        return 0;
    }
    return Claim({"playTimeIcon"}, "allGainButton");
}

// Walks `way`, which must not be empty, and taps `claim` on the screen at its end. Gives 1 if it
// could be tapped and 0 otherwise, and closes what it opened in both cases.
int Chores::Claim(std::initializer_list<std::string_view> way, std::string_view claim) {
    constexpr double kOpeningSeconds = 1;
    const std::string_view door = *std::prev(way.end());
    for (const std::string_view path : way) {
        // The side menu stays open after its screen closes, and a calendar that has ended hides its button.
        if (path != door && hand.CanTap(door)) {
            // With {"menuButton", "monthlyButton"} and the menu already open, monthlyButton can be
            // tapped, so the tap on menuButton is left out.
            continue;
        }
        if (!hand.CanTap(path)) {
            hand.Close();
            return 0;
        }
        hand.Open(path);
        game.Wait(kOpeningSeconds);
    }
    const bool canClaim = hand.CanTap(claim);
    if (canClaim) {
        hand.Tap(claim);
    }
    hand.Close();
    return canClaim ? 1 : 0;
}

} // namespace varnok

namespace varnok {

// Goes through categories, the passes in each, and the rows of each pass, and takes prizes of the
// free track only. The buttons are found by number, so the counting here has to follow the order
// on the screen.
int Chores::ClaimPasses() {
    const UserData& user = CDataManager::userData();
    if (!IsPossibleGainStagePassBasic(user) || !hand.CanTap("stagePassIcon")) {
        return 0;
    }
    int claimed = 0;
    hand.Open("stagePassIcon");
    const std::span<const PassCategory> categories = PassCategories();
    for (size_t index = 0; index < categories.size(); ++index) {
        // A category without rows is passed over but keeps its number, since `index` counts it all
        // the same.
        const OrderedMap<int, StagePassTable>* rows = CDataManager::dicStagePassTable.Find(categories[index].name);
        if (!rows) {
            continue;
        }
        hand.Tap(fmt::format("categoryButton{}", index));
        // The pass types in order of first appearance, which gives their button numbers: rows of
        // types A, A, B, A make A button 0 and B button 1.
        std::vector<std::string> passes;
        for (const auto& [step, row] : *rows) {
            if (std::ranges::find(passes, row.stagePassType) == passes.end()) {
                passes.push_back(row.stagePassType);
            }
        }
        for (size_t pass = 0; pass < passes.size(); ++pass) {
            hand.Tap(fmt::format("passSubButton{}", pass));
            int line = 0;
            for (const auto& [step, row] : *rows) {
                if (row.stagePassType != passes[pass]) {
                    continue;
                }
                // `line` moves on for each row of this pass, claimed or not. If it counted only
                // the prizes taken, a claimed first row would shift all the buttons after it.
                const std::string button = fmt::format("StagePassGroup[{}]/stagePassFree/gainButton", line++);
                if (!IsPassClaimed(user, row, PassTrack::Free) && !FindPassClaimRefusal(user, row) &&
                    hand.CanTap(button)) {
                    hand.Tap(button);
                    game.TapWhenReady(kGained);
                    ++claimed;
                }
            }
        }
    }
    hand.Close();
    return claimed;
}

int Chores::DrawFreeBoxes() {
    /// A draw gives one piece; he keeps room for an outing's drops besides.
    constexpr int kRoom = 10;
    UserData& user = CDataManager::userData();
    if (!CGameUtils::IsPossibleUnlockContents(ContentsUnlockKey::Unlock_Lobby_Smithy, false) ||
        !hand.CanTap("forgeButton")) {
        return 0;
    }
    int drawn = 0;
    for (const std::string_view mainType : kGachaMainTypes) {
        // Read anew for each main type, as the draws before it have taken game time.
        const DateTime now = game.GetClock().UtcNow();
        const bool isEpicFree = IsFreeDrawReady(user, mainType, now);
        const bool isRareFree = !FindCooldownSeconds(user, eGachaBoxKind::Rare, mainType, now);
        if (!isEpicFree && !isRareFree) {
            continue;
        }
        hand.Open("forgeButton");
        hand.Tap(ToLower(mainType) + "Button");
        for (const auto& [box, isFree] : {std::pair{"epicBox", isEpicFree}, std::pair{"rareBox", isRareFree}}) {
            // The room is checked before each draw, because the epic piece may have taken the last
            // of it before the rare box's turn.
            if (isFree && HasBagSpace(user, kRoom) && hand.CanTap(fmt::format("{}/price1Button", box))) {
                hand.Tap(fmt::format("{}/price1Button", box));
                hand.Tap("openBoxButton"); // After the rare box's film.
                game.Wait(1);
                game.Back();
                ++drawn;
            }
        }
        hand.Close();
    }
    return drawn;
}

// Takes the free gems first, then buys medals and the weekly boxes. Event tickets come last, after
// the shop is closed, since their own shop is opened from a different icon.
int Chores::Shop() {
    UserData& user = CDataManager::userData();
    if (!hand.CanTap("shopTab")) {
        return 0;
    }
    hand.Open("shopTab");
    game.Until("ShopPopup");
    int bought = 0;
    if (IsFreeGemReady(user, game.GetClock().UtcNow())) {
        hand.Tap(fmt::format("categoryButton{}", static_cast<int>(eShopCategory::NiceCoinPackage)));
        if (hand.CanTap(kAdvertTile)) {
            hand.Tap(kAdvertTile);
            game.TapWhenReady(kGained); // After the film.
            ++bought;
        }
    }
    // The price comes on top of the reserve: medals at 300 gems are bought from 1,300 gems
    // upwards.
    if (user.coinData["Gem"] >= kGemReserve + FindShopProduct(kMedalsForGems)->First().priceValue) {
        bought += Buy(eShopCategory::CoinPackage, kMedalsForGems);
    }
    for (const char* code : kRiftPointBuys) {
        bought += Buy(eShopCategory::RiftPoinPackage, code);
    }
    hand.Close();
    return bought + BuyEventTickets();
}

// Buys at most one of each ticket row per call. Without a shown event, or rows for it, there is
// nothing to buy.
int Chores::BuyEventTickets() {
    const UserData& user = CDataManager::userData();
    const EventTable* event = FindShownEvent(game.GetClock().UtcNow());
    const std::vector<EventShopTable>* rows = event ? CDataManager::dicEventShopTable.Find(event->eventKey) : nullptr;
    if (!rows || !hand.CanTap("eventShopIcon")) {
        return 0;
    }
    int bought = 0;
    for (int index = 0; index < std::ssize(*rows); ++index) {
        const EventShopTable& row = (*rows)[index];
        // `index` counts the skipped rows too, as it names the row's place in the event shop: a
        // ticket in the third row is EventProductInfo[2].
        if (row.productType != LimitUp::kTicket || FindEventPurchaseRefusal(user, row, index)) {
            continue;
        }
        hand.Open("eventShopIcon");
        hand.Tap(fmt::format("EventProductInfo[{}]/purchaseButton", index));
        hand.Tap("ReconfirmTextPopup/okButton");
        game.TapWhenReady(kGained);
        hand.Close();
        ++bought;
    }
    return bought;
}

// Needs the shop open. Gives 1 for a purchase, and 0 without a tap when the product is unknown or
// the rules refuse it.
int Chores::Buy(eShopCategory tab, std::string_view code) {
    const std::optional<ShopProduct> product = FindShopProduct(code);
    if (!product || FindPurchaseRefusal(CDataManager::userData(), *product)) {
        return 0;
    }
    // The tile's place among those displayed. If the first tile is displayed, the second hidden
    // and the third wanted, `shown` ends at 1 and PackageBase[1] is tapped.
    int shown = 0;
    for (const ShopTile& tile : TilesOf(tab)) {
        if (tile.purchaseCode == code) {
            break;
        }
        shown += CDataManager::dicShopTable.At(tile.purchaseCode).front().isDisplay ? 1 : 0;
    }
    hand.Tap(fmt::format("categoryButton{}", static_cast<int>(tab)));
    hand.Tap(fmt::format("PackageBase[{}]/onClickPurchaseButton", shown));
    hand.Tap("ReconfirmTextPopup/okButton");
    game.Wait(1);
    // A box shows what it drew, which is opened and closed; coins are summed up.
    if (CPopupManager::Instance().IsOpenPopup<ItemGachaOpenPopup>()) {
        game.Back();
        game.Wait(1);
        game.Back();
    } else if (hand.CanTap(kGained)) {
        hand.Tap(kGained);
    }
    return 1;
}

} // namespace varnok
