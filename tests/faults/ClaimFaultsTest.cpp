#include <atomic>
#include <chrono>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/RandomSource.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "devtools/CheatUtil.h"
#include "net/ZRNetManager.h"
#include "protocol/TableNames.h"
#include "rules/attendance/Calendars.h"
#include "rules/draws/ForgeDraws.h"
#include "rules/guide/GuideSteps.h"
#include "rules/missions/Missions.h"
#include "rules/passes/DailyGem.h"
#include "rules/passes/StagePasses.h"
#include "rules/rewards/TimeReward.h"
#include "rules/shop/Purchases.h"
#include "rules/stages/Road.h"
#include "server/CompanionServer.h"
#include "server/Operator.h"
#include "server/store/Store.h"
#include "shop/PackageKinds.h"
#include "state/UserData.h"
#include "tests/faults/FaultProxy.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/monkey/ServerRows.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;

constexpr double kHour = 60 * 60;
/// What a player gives the game between two looks at it.
constexpr double kGlance = 0.5;
/// Looks at the game before he gives up on reaching the lobby: longer than the game tries for.
constexpr int kGlances = 80;
/// However slow the machine, the lobby is reached within this, or it never will be.
constexpr auto kRecoveryTime = 60s;
/// Looks at a title that offers nothing to tap before he closes the game and starts it again.
constexpr int kStuckGlances = 20;
/// What the game shows when it has given up on a request.
constexpr std::array<std::string_view, 2> kFailurePopups{"ServerEventPopup", "ReconfirmTextPopup"};
/// A coin that no claim pays, and its count in the save made after the claim.
constexpr const char* kMarkCoin = "TrainingSkip_500";
constexpr int64_t kLaterMark = 123457;

constexpr std::array kFaults{Fault::Busy,    Fault::Outage,    Fault::CutHead,
                             Fault::CutBody, Fault::HeldReply, Fault::LateRequest};

using Measures = std::map<std::string, double>;

/// One kind of claim, made by the rule that its button calls or by a tap where the game offers it in a popup.
struct Claim {
    std::string_view name;
    /// Before the game starts again for the claim.
    std::function<void(UserData&)> prepare;
    std::function<void(Playtest&)> claim;
    std::function<bool(const UserData&)> isClaimed;
    double secondsAway = 0;
    /// What the operator gives the player on the server, in its data folder, at the game's time.
    std::function<void(const std::filesystem::path&, server::Time)> offer;
    /// Whether the server holds it as claimed, where the player's tables do not tell.
    std::function<bool(const std::filesystem::path&, server::Time)> isClaimedOnServer;
    /// Which of its commands are faulted in turn; every one without it.
    std::function<bool(std::string_view command)> counts;
    /// What it pays beyond the wallet, as the player loads it from the server.
    std::function<std::map<std::string, double>(const UserData&)> alsoPays;
    /// Coins that it pays by what happened, such as a fight's gold, which a claim made again pays anew: left out of
    /// the count, where what it always pays tells a claim paid twice.
    std::vector<std::string_view> varies;
};

bool IsWrite(std::string_view command) {
    return command.starts_with("DB_UPDATE") || command.starts_with("DB_INSERT");
}

/// The first content that comes with tickets in the wallet.
std::string TicketedContent() {
    for (const auto& [id, limit] : CDataManager::dicContentsLimitTable) {
        if (limit.isConnectCoinTable) {
            return id;
        }
    }
    throw std::logic_error("no content comes with tickets");
}

/// The server's row of the player's contents, each column a list in a text.
Json ContentsRow(const std::filesystem::path& folder) {
    return Json::Parse(ServerRows::Find(CDataManager::usn(), "ContentsLimitData", folder).value());
}

std::vector<Json> ColumnOf(const Json& row, std::string_view column) {
    return Json::Parse(row[column].AsString()).Elements();
}

/// The row as an older version of the game stored it, before the content existed.
void ForgetContent(const std::filesystem::path& folder, const std::string& content) {
    Json row = ContentsRow(folder);
    const std::vector<Json> ids = ColumnOf(row, "ContentsLimitId");
    const auto found = std::ranges::find(ids, Json(content));
    ASSERT_NE(found, ids.end());
    const size_t index = found - ids.begin();
    for (const std::string_view column : {"ContentsLimitId", "CurrentCount", "PurchaseCount"}) {
        Json values = Json::Array();
        for (size_t kept = 0; const Json& value : ColumnOf(row, column)) {
            if (kept++ != index) {
                values.Add(value);
            }
        }
        row.Set(column, values.Dump());
    }
    ServerRows::Put(CDataManager::usn(), "ContentsLimitData", row.Dump(), folder);
}

constexpr std::string_view kCoupon = "WELCOME";
/// Far enough along the road for the forge to be open.
constexpr int kOpenStages = 100;
constexpr int64_t kPostedGems = 500;
constexpr int64_t kCouponGems = 100;
constexpr int64_t kCouponUses = 5;

UserData& User() {
    return CDataManager::userData();
}

DateTime Now() {
    return CTimeManager::Now();
}

// The charts are loaded again at each start, so their rows are looked up when they are needed.
const MissionTable& DailyMission() {
    return CDataManager::dicMissionTable.At("Daily_Stage_Clear");
}

const StagePassTable& LevelFifty() {
    return CDataManager::dicStagePassTable.At("Level").At(50);
}

const ShopTable& Subscription() {
    return CDataManager::dicShopTable.At("flatrate_gem_33000").front();
}

/// The second tile shown in the rift points' tab: a box of items, five a week.
constexpr int kRiftBoxTile = 1;

std::string RiftBoxCode() {
    int shown = 0;
    for (const ShopTile& tile : TilesOf(eShopCategory::RiftPoinPackage)) {
        if (CDataManager::dicShopTable.At(tile.purchaseCode).front().isDisplay && shown++ == kRiftBoxTile) {
            return std::string(tile.purchaseCode);
        }
    }
    throw std::logic_error("the rift points' tab has no box");
}

/// The pieces in the bag, for a claim that pays items.
Measures PiecesOf(const UserData& player) {
    return {{"pieces", static_cast<double>(player.liItemDatas.size())}};
}

/// What shows only when the request before it was answered.
void TapIfOffered(Playtest& game, std::string_view path) {
    constexpr double kAnswerTime = 10;
    try {
        game.TapWhenReady(path, kAnswerTime);
    } catch (const PlaytestFailure&) {
    }
}

std::vector<Claim> Claims() {
    return {
        {"DailyGems",
         [](UserData& player) {
             player.dicPurchaseLimitDatas.At(Subscription().storePurchaseCode).productEndDateTime = Now().AddDays(2);
         },
         [](Playtest&) { ClaimDailyGem(User(), Subscription()); },
         [](const UserData& player) { return IsDailyGemReceived(player, Subscription().storePurchaseCode); }},
        {"GuideStep",
         [](UserData& player) {
             player.guideMissionData.activateCount =
                 FindGuideStep(player, CDataManager::dicGuideMissionTable)->missionObjectValue;
         },
         [](Playtest&) { PayGuideStep(User(), CDataManager::dicGuideMissionTable); },
         [](const UserData& player) { return player.guideMissionData.guideMissionNumber > 1; }},
        {"DailyMission",
         [](UserData& player) {
             AdvanceMission(player, DailyMission().missionKeyId, DailyMission().missionObjectValue);
         },
         [](Playtest&) { PayMission(User(), CDataManager::dicMissionTable, DailyMission()); },
         [](const UserData& player) { return player.dicMissionDatas.At(DailyMission().missionKeyId).isReceiveState; }},
        {"Attendance",
         [](UserData& player) {
             player.beginnerAttendanceData = {0, false};
         },
         [](Playtest&) { ClaimAttendance(User(), kBeginnerCalendar, RandomSource::Shared()); },
         [](const UserData& player) { return player.beginnerAttendanceData.isReceive; }},
        {"TimeReward", [](UserData& player) { player.timeRewardData.liTimeRewardDateTimes.at(0) = Now().AddDays(-10); },
         [](Playtest&) { ClaimTimeReward(User(), 0, Now(), {}); },
         [](const UserData& player) { return FindTimeRewardRefusal(player, 0, Now()).has_value(); }},
        {"OfflineReward", [](UserData&) {},
         [](Playtest& game) { game.TapWhenReady("OfflineRewardPopup/directGainButton"); },
         [](const UserData& player) { return player.offlineRewardData.offlineStartTime.IsNone(); }, 100 * kHour},
        {"PassStep",
         [](UserData& player) {
             player.playerData.level = 50;
             player.playerData.gainRewardGemLevel = 50;
         },
         [](Playtest&) { ClaimPassReward(User(), LevelFifty(), PassTrack::Free); },
         [](const UserData& player) { return IsPassClaimed(player, LevelFifty(), PassTrack::Free); }},
        {"FreeDraw",
         [](UserData& player) {
             player.guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
             player.stageData.normalPossibleStage = kOpenStages;
         },
         [](Playtest& game) {
             game.TapWhenReady("forgeButton");
             game.TapWhenReady("weaponButton");
             game.TapWhenReady("epicBox/price1Button");
             TapIfOffered(game, "openBoxButton");
         },
         [](const UserData& player) { return !IsFreeDrawReady(player, "Weapon", Now()); },
         0,
         {},
         {},
         {},
         [](const UserData& player) {
             Measures pays = PiecesOf(player);
             for (const auto& [key, mission] : player.dicMissionDatas) {
                 pays["mission " + key] = mission.currentCount;
             }
             return pays;
         }},
        {"Purchase",
         [](UserData& player) { player.coinData.SetCurrentCoin("RiftPoint", 5000); },
         [](Playtest& game) {
             if (!game.Screen().IsVisible("ShopPopup")) {
                 game.TapWhenReady("shopTab");
             }
             game.TapWhenReady(fmt::format("categoryButton{}", static_cast<int>(eShopCategory::RiftPoinPackage)));
             game.TapWhenReady(fmt::format("PackageBase[{}]/onClickPurchaseButton", kRiftBoxTile));
             game.TapWhenReady("ReconfirmTextPopup/okButton");
         },
         [](const UserData& player) {
             // The record counts what is left of the week's purchases.
             const std::string code = RiftBoxCode();
             const PurchaseLimitData* limit = player.dicPurchaseLimitDatas.Find(code);
             return limit && limit->currentCount < CDataManager::dicPurchaseLimitTable.At(code).purchaseLimitCount;
         },
         0,
         {},
         {},
         {},
         PiecesOf},
        {"StageWin",
         [](UserData&) {},
         [](Playtest& game) {
             game.TapWhenReady("battleButton");
             game.TapWhenReady("normalStageButton");
             game.TapWhenReady("battleStartButton");
             game.WaitFor("the battle", [] { return CSceneManager::eNowScene() == eScene::StageScene; });
             // The developer build's end of the fight, so that each case takes seconds, not minutes: the result,
             // its popup and its save are the game's own.
             CheatUtil::CheatSetStageClear();
             game.Until("StageClearPopup");
             // Back to the lobby, unless the result's save failed and its notice stands in the way.
             game.Back();
         },
         [](const UserData& player) { return Road().kind().PossibleStage(player) == 2; },
         0,
         {},
         {},
         IsWrite,
         {},
         {"Gold"}},
        {"LoadRepair",
         [](UserData&) {},
         [](Playtest& game) { game.Relaunch(); },
         {},
         0,
         [](const std::filesystem::path& folder, server::Time) { ForgetContent(folder, TicketedContent()); },
         [](const std::filesystem::path& folder, server::Time) {
             return std::ranges::count(ColumnOf(ContentsRow(folder), "ContentsLimitId"), Json(TicketedContent())) == 1;
         },
         IsWrite},
        {"MailPost",
         [](UserData&) {},
         [](Playtest& game) {
             if (!game.Screen().IsVisible("MailPopup")) {
                 game.TapWhenReady("mailButton");
             }
             TapIfOffered(game, "Mail[0]/receiveButton");
         },
         {},
         0,
         [](const std::filesystem::path& folder, server::Time now) {
             server::Operator(folder).Mail(std::nullopt, {server::CoinGift{"Gem", kPostedGems}}, now);
         },
         [](const std::filesystem::path& folder, server::Time now) {
             server::Store store(folder, server::Database::Mode::OpenExisting);
             return server::Snapshot(store).mail.Waiting(CDataManager::usn(), now).empty();
         }},
        {"Coupon",
         [](UserData&) {},
         [](Playtest& game) {
             // The developer menu's way to the coupon popup, which a new player has not opened yet.
             if (!game.Screen().IsVisible("settingButton")) {
                 game.TapWhenReady("menuButton");
             }
             game.TapWhenReady("settingButton");
             game.TapWhenReady("developerButton");
             game.TapWhenReady("DeveloperMenuPopup/couponButton");
             game.TapWhenReady("CouponPopup/inputField");
             game.Type(kCoupon);
             game.Tap("CouponPopup/getCouponButton");
         },
         {},
         0,
         [](const std::filesystem::path& folder, server::Time) {
             server::Operator(folder).AddCoupon(
                 {.code = std::string(kCoupon), .gift = server::CoinGift{"Gem", kCouponGems}, .uses = kCouponUses});
         },
         [](const std::filesystem::path& folder, server::Time) {
             server::Store store(folder, server::Database::Mode::OpenExisting);
             return server::Snapshot(store).coupons.HasUsed(kCoupon, CDataManager::usn());
         }},
    };
}

/// Each number of the server's row of the wallet.
std::map<std::string, double> WalletOnServer(const std::filesystem::path& folder) {
    std::map<std::string, double> wallet;
    const std::optional<std::string> row = ServerRows::Find(CDataManager::usn(), "CoinData", folder);
    if (!row) {
        return wallet;
    }
    for (const auto& [name, value] : Json::Parse(*row).Members()) {
        if (value.IsNumber()) {
            wallet[name] = value.AsDouble();
        } else if (const std::optional<Json> number =
                       value.IsString() ? Json::TryParse(value.AsString()) : std::nullopt;
                   number && number->IsNumber()) {
            wallet[name] = number->AsDouble();
        }
    }
    return wallet;
}

/// What the claim changed in the wallet, coin by coin.
std::map<std::string, double> Paid(const std::map<std::string, double>& before,
                                   const std::map<std::string, double>& after) {
    std::map<std::string, double> paid;
    for (const auto& [name, value] : after) {
        const auto old = before.find(name);
        const double change = value - (old == before.end() ? 0 : old->second);
        if (change != 0) {
            paid[name] = change;
        }
    }
    return paid;
}

std::string Describe(const std::map<std::string, double>& coins) {
    std::string text;
    for (const auto& [name, value] : coins) {
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", value, name);
    }
    return text.empty() ? "nothing" : text;
}

/// How one claim ended under one fault.
struct Outcome {
    std::vector<std::string> commands; ///< Of the claim, as the proxy saw them.
    std::map<std::string, double> paid;
    bool isClaimed = false;
    bool isLaterSaveStored = false;
    std::string trouble; ///< Why the player could not carry on, when he could not.
    /// How often he started the game again from a title that offered nothing to tap.
    int restarts = 0;
};

/// A player on a bad mobile network: the real game, through a proxy that faults one request, to its real server.
class Player {
public:
    explicit Player(const Claim& claim) : claim(claim) {}

    ~Player() {
        clock = nullptr;
#if __has_include("net/NetPatience.h")
        ZRNetManager::SetPatience({});
#endif
    }

    /// Without a fault, `nth` 0; else the fault strikes the claim's `nth` command.
    Outcome Claims(Fault fault, int nth) {
        Outcome outcome;
        try {
            game.Enter();
            claim.prepare(User());
            for (const std::string_view table : kUserDataTableNames) {
                User().SetDataInfo(table, true);
            }
            game.Relaunch(claim.secondsAway);
            ReachLobby();
            if (claim.offer) {
                claim.offer(serverFolder(), ServerNow());
            }
            Measures before = Measure();
            before.erase(kMarkCoin);
            proxy.Arm(fault, nth > 0 ? nth : std::numeric_limits<int>::max(), claim.counts);
            claim.claim(game);
            PlayOn();
            outcome.commands = proxy.Commands();
            if (!IsClaimed()) {
                claim.claim(game);
                PlayOn();
            }
            // A later save of the same session, which no request that lands late may undo.
            User().coinData.SetCurrentCoin(kMarkCoin, kLaterMark);
            User().SetCoinData(true);
            game.Wait(kGlance);
            proxy.Heal();
            game.Relaunch();
            ReachLobby();
            Measures after = Measure();
            outcome.isLaterSaveStored = after[kMarkCoin] == kLaterMark;
            after.erase(kMarkCoin);
            outcome.paid = Paid(before, after);
            outcome.isClaimed = IsClaimed();
        } catch (const std::exception& failure) {
            outcome.trouble = failure.what();
        }
        outcome.restarts = restarts;
        return outcome;
    }

private:
    std::filesystem::path serverFolder() const {
        return root.Path() / "server";
    }

    server::Time ServerNow() {
        return server::FromUnixMilliseconds(game.GetClock().UtcNow().ToUnixMilliseconds());
    }

    Measures Measure() {
        Measures measures = WalletOnServer(serverFolder());
        if (claim.alsoPays) {
            measures.merge(claim.alsoPays(User()));
        }
        for (const std::string_view coin : claim.varies) {
            measures.erase(std::string(coin));
        }
        return measures;
    }

    bool IsClaimed() {
        return claim.isClaimedOnServer ? claim.isClaimedOnServer(serverFolder(), ServerNow()) : claim.isClaimed(User());
    }

    /// From the title, through whatever the network does, to the lobby.
    void ReachLobby() {
        PlayOn();
    }

    /// What a player does: OK on the popup that says the game lost its server, and the start button at the title,
    /// until he is in the lobby; a title that hangs he closes and starts again. The network mends once he has seen it
    /// fail.
    void PlayOn() {
        const auto deadline = std::chrono::steady_clock::now() + kRecoveryTime;
        int stuck = 0;
        for (int glance = 0; glance < kGlances && std::chrono::steady_clock::now() < deadline; ++glance) {
            game.Wait(kGlance);
            const auto failure = std::ranges::find_if(
                kFailurePopups, [&](std::string_view popup) { return game.Screen().IsVisible(popup); });
            if (failure != kFailurePopups.end()) {
                proxy.Heal();
                const std::string ok = fmt::format("{}/okButton", *failure);
                if (game.Screen().WhyNotTappable(ok)) {
                    game.Back(); // What the claim opened covers it.
                } else {
                    game.Tap(ok);
                }
            } else if (CSceneManager::eNowScene() != eScene::LobbyScene) {
                if (game.Screen().IsVisible("gameStartButton")) {
                    game.Tap("gameStartButton");
                } else if (++stuck == kStuckGlances) {
                    stuck = 0;
                    ++restarts;
                    proxy.Heal();
                    game.Relaunch();
                }
            } else {
                return;
            }
        }
        throw PlaytestFailure("the lobby was not reached: " + game.DescribeScreen());
    }

    const Claim& claim;
#if __has_include("net/NetPatience.h")
    // A wait that costs seconds: the busy server's three outlast a few tries, and fall within the window.
    bool isPatient =
        (ZRNetManager::SetPatience({.replyTimeout = 1s, .retryWindow = 6s, .firstPause = 200ms, .longestPause = 1s}),
         true);
#endif
    int restarts = 0;
    TemporaryFolder root;
    static inline std::atomic<VirtualClock*> clock = nullptr;
    server::CompanionServer companion{{.dataFolder = root.Path() / "server",
                                       .clock =
                                           [] {
                                               VirtualClock* now = clock;
                                               const DateTime time = now ? now->UtcNow() : kStart;
                                               return std::chrono::system_clock::time_point(
                                                   std::chrono::milliseconds(time.ToUnixMilliseconds()));
                                           },
                                       .randomSeed = 1}};
    FaultProxy proxy{companion.Address()};
    static inline const DateTime kStart = DateTime::Parse("2026-03-04T12:00:00Z");
    Playtest game{{.dataFolder = root.Path() / "device",
                   .language = LanguageState::English,
                   .now = kStart,
                   .serverUrl = proxy.Address()}};
    bool isClockSet = (clock = &game.GetClock(), true);
};

std::string CaseName(const testing::TestParamInfo<std::tuple<size_t, Fault>>& info) {
    return fmt::format("{}_{}", Claims().at(std::get<0>(info.param)).name, NameOf(std::get<1>(info.param)));
}

class ClaimUnderFault : public testing::TestWithParam<std::tuple<size_t, Fault>> {};

/// At each command of the claim in turn, the fault; the player carries on, and claims again where it is still offered.
/// Each time the reward is paid once, recorded as claimed, and the next save is stored.
TEST_P(ClaimUnderFault, PaysOnceAndSavingGoesOn) {
    const auto [index, fault] = GetParam();
    const std::vector<Claim> claims = Claims();
    const Claim& claim = claims.at(index);
    const Outcome clean = Player(claim).Claims(fault, 0);
    ASSERT_EQ(clean.trouble, "");
    ASSERT_FALSE(clean.paid.empty());
    ASSERT_TRUE(clean.isClaimed);
    ASSERT_TRUE(clean.isLaterSaveStored);
    ASSERT_FALSE(clean.commands.empty());
    int failures = 0;
    for (int nth = 1; nth <= static_cast<int>(clean.commands.size()); ++nth) {
        const Outcome outcome = Player(claim).Claims(fault, nth);
        const bool isRight =
            outcome.trouble.empty() && outcome.paid == clean.paid && outcome.isClaimed && outcome.isLaterSaveStored;
        failures += isRight ? 0 : 1;
        EXPECT_TRUE(isRight) << fmt::format(
            "{} at {} of {} ({}): paid {} where {} is due; {}; the later save {}; {} restarts from a stuck title; {}",
            NameOf(fault), nth, clean.commands.size(), clean.commands.at(nth - 1), Describe(outcome.paid),
            Describe(clean.paid), outcome.isClaimed ? "claimed" : "not claimed",
            outcome.isLaterSaveStored ? "stored" : "lost", outcome.restarts, outcome.trouble);
    }
    RecordProperty("cases", static_cast<int>(clean.commands.size()));
    RecordProperty("failures", failures);
}

INSTANTIATE_TEST_SUITE_P(Slow, ClaimUnderFault,
                         testing::Combine(testing::Range(size_t{0}, Claims().size()), testing::ValuesIn(kFaults)),
                         CaseName);

} // namespace
} // namespace varnok
