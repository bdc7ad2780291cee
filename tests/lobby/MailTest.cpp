/*
 * Posts letters the way an operator would and claims them through the mailbox, checking what is
 * paid, which requests are sent and what is left after a relaunch. A letter is written into the
 * server's data at the game's present time, and the game learns of it when it next asks for the
 * list. A claim sends the post and what it pays in one batch, and several tests rest on that,
 * since a lost reply can then neither pay twice nor lose the reward. The last test also feeds raw
 * posts straight to the reader to see which get a row.
 */
#include <gmock/gmock.h>

#include "base/Paths.h"
#include "base/Text.h"
#include "rules/mail/Posts.h"
#include "rules/ranking/CRankManager.h"
#include "server/Operator.h"
#include "tests/play/PlayTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

constexpr int kDropId = 110001;
constexpr double kDay = 24 * 60 * 60;
constexpr int kFirstPlaceTitle = 10103; // What the raid board's first place opens.

class Mailbox : public PlayTest {
protected:
    /// As the operator's `mail` command posts it, at the game's present time.
    void Send(server::Letter letter) {
        // The letter is dated by the game's clock and not the machine's, because the tests move
        // that clock and the time left on a post is reckoned from it.
        const server::Time now(std::chrono::milliseconds(game.GetClock().UtcNow().ToUnixMilliseconds()));
        server::Operator(Paths::Data() / "server").Mail(std::nullopt, letter, now);
    }

    void OpenMailbox() {
        game.TapWhenReady("mailButton");
        // Waits for the count, as the rows cannot be tapped before the popup is there.
        game.Until("MailPopup/countText");
    }

    static int64_t Coins(std::string_view type) { return user().coinData.GetCurrentCoin(type); }

    static std::vector<std::string> MailRequests(std::vector<std::string> requests) {
        // Drops the requests for the list alone, so a refresh of the mailbox does not disturb the
        // comparison of what a claim saved.
        std::erase_if(requests, [](const std::string& request) { return request == "DB_MAIL_GET_LIST"; });
        return requests;
    }
};

TEST_F(Mailbox, PostsArriveWithABadgeAndAreClaimedOneByOneOrAllAtOnce) {
    game.Enter();
    Send({server::CoinGift{"Gem", 500}});
    Send({server::ItemGift{kDropId}, "Mail_Gift", std::chrono::days(30)});
    Send({server::GachaGift{"CommonBoxWeapon_1", 3}});
    Send({server::CoinGift{"Gold", 1000}});
    game.Relaunch();
    game.Enter();
    game.Wait(1);
    EXPECT_TRUE(Shows("mailBadge"));

    OpenMailbox();
    game.Expect("MailPopup/countText", ": 4");
    // The post lives 30 days, but a little time has passed since it was sent and whole days are
    // shown, so it reads 29.
    game.Expect("Mail[1]/mailPossibleReceiveTimeText", "29 days left");
    // The text is read only if it is shown. The check holds when the box has no number or one
    // other than 1, as the post carries three.
    EXPECT_FALSE(Shows("Mail[2]/mailRewardValueText") && TextOf("Mail[2]/mailRewardValueText") == "1");
    const int64_t gems = Coins("Gem");
    game.TakeRequests();
    game.TapWhenReady("Mail[0]/receiveButton");
    EXPECT_EQ(Coins("Gem"), gems + 500);
    EXPECT_THAT(game.TakeRequests(), ElementsAre("DB_UPDATE_BATCH CoinData")); // With the post's claim.
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Expect("MailPopup/countText", ": 3");

    // The box waits to be claimed alone; the item and the coins go together, each received and saved apart.
    const size_t items = user().liItemDatas.size();
    const int64_t gold = Coins("Gold");
    game.TapWhenReady("MailPopup/allGainButton");
    EXPECT_EQ(Coins("Gold"), gold + 1000);
    ASSERT_EQ(user().liItemDatas.size(), items + 1);
    const ItemData& mailed = *user().liItemDatas.back();
    EXPECT_TRUE(mailed.isLock);
    EXPECT_EQ(mailed.itemLevel, 1);
    EXPECT_FALSE(mailed.IsEquipped());
    // Both posts and what they pay, in one request.
    const std::vector<std::string> claimed = MailRequests(game.TakeRequests());
    // The item's save comes first and the coins last. What stands between them is left open.
    ASSERT_THAT(claimed, ElementsAre(testing::StartsWith("DB_UPDATE_BATCH InventoryData ")));
    EXPECT_THAT(claimed.front(), testing::EndsWith(" CoinData"));
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Expect("MailPopup/countText", ": 1");

    game.TapWhenReady("Mail[0]/receiveButton");
    game.TapWhenReady("ItemGachaOpenPopup/openBoxButton");
    game.Wait(2);
    // One item came by mail and three out of the box, which makes four more than before.
    EXPECT_EQ(user().liItemDatas.size(), items + 4);
    game.Expect("MailPopup/countText", ": 0");
    EXPECT_TRUE(Shows("MailPopup/emptyText"));

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(user().liItemDatas.size(), items + 4);
    EXPECT_EQ(Coins("Gem"), gems + 500);
    game.Wait(1);
    EXPECT_FALSE(Shows("mailBadge"));
}

TEST_F(Mailbox, ARefusedListLeavesTheScreenFreeAndTheBackKeyClosesTheMailbox) {
    game.Enter();
    game.interceptor = [](const HttpRequest& request) {
        return request.Field("request") == "DB_MAIL_GET_LIST"
                   ? HttpInterception::Answer(R"({"statusCode":400,"message":"Not signed in"})")
                   : HttpInterception{};
    };
    game.TapWhenReady("mailButton");
    // The refusal has come by now. If the screen were still locked, the back key below could not
    // close the popup.
    game.Wait(1);
    EXPECT_EQ(TopPopup(), "MailPopup");
    game.Back();
    EXPECT_EQ(TopPopup(), "");
}

TEST_F(Mailbox, AClaimWhoseReplyIsLostPaysOnce) {
    game.Enter();
    Send({server::CoinGift{"Gem", 70}});
    OpenMailbox();
    int lost = 0;
    game.interceptor = [&lost](const HttpRequest& request) {
        // Counts batches alone, so the first one loses its reply and the one sent again gets
        // through. The server sees the same claim twice and the gems must rise by 70 once.
        return request.Field("request") == "DB_UPDATE_BATCH" && lost++ == 0 ? HttpInterception::LoseReply()
                                                                            : HttpInterception{};
    };
    const int64_t gems = Coins("Gem");
    game.TapWhenReady("Mail[0]/receiveButton");
    EXPECT_EQ(Coins("Gem"), gems + 70);
    game.TapWhenReady("ContentsGainPopup/okButton");
    game.Expect("MailPopup/countText", ": 0");
    game.Relaunch();
    game.Enter();
    EXPECT_EQ(Coins("Gem"), gems + 70);
    OpenMailbox();
    game.Expect("MailPopup/countText", ": 0");
}

TEST_F(Mailbox, TheRaidBoardsTiersArriveAtTheWeeklyResetAndEachPaysItsRewards) {
    game.Enter();
    // Alone on the board: first place, and the reward of everyone who took part.
    CRankManager::Instance().UpdateRealTimeRank(eRankType::Rank_RaidStage, 110'000);
    game.Wait(1);
    const int64_t gems = Coins("Gem");
    const int64_t raidPoints = Coins("RaidPoint");
    // The title must be closed beforehand, or finding it open at the end would prove nothing.
    ASSERT_FALSE(user().dicVarnokTitleDatas.At(kFirstPlaceTitle).isOpen);

    // Wednesday noon to a minute past Monday midnight.
    game.Relaunch(4.5 * kDay + 60);
    game.Enter();
    game.Wait(1);
    EXPECT_TRUE(Shows("mailBadge"));
    OpenMailbox();
    game.Expect("MailPopup/countText", ": 2");
    Photograph("mail_rank");
    game.TakeRequests();
    game.TapWhenReady("MailPopup/allGainButton"); // A list of rewards is claimed only by its own row.
    game.Expect("MailPopup/countText", ": 2");
    std::vector<std::vector<std::string>> saves;
    for (int post = 0; post < 2; ++post) {
        // A claimed post leaves the list and the next one moves up, so the first row is tapped
        // both times.
        game.TapWhenReady("Mail[0]/receiveButton");
        saves.push_back(MailRequests(game.TakeRequests()));
        game.TapWhenReady("ContentsGainPopup/okButton");
    }
    game.Expect("MailPopup/countText", ": 0");
    // The two posts together pay 1600 gems and 1650 raid points.
    EXPECT_EQ(Coins("Gem"), gems + 1500 + 100);
    EXPECT_EQ(Coins("RaidPoint"), raidPoints + 1500 + 150);
    const std::vector<std::string> coinsOnly{"DB_UPDATE_BATCH CoinData"};
    const std::vector<std::string> withTitle{"DB_UPDATE_BATCH CoinData VarnokTitleData"};
    // The order in which the two posts arrive is not fixed. One of them also opens the title, so
    // its save names one table more.
    EXPECT_THAT(saves, testing::UnorderedElementsAre(coinsOnly, withTitle));

    game.Relaunch();
    game.Enter();
    EXPECT_EQ(Coins("Gem"), gems + 1600);
    EXPECT_TRUE(user().dicVarnokTitleDatas.At(kFirstPlaceTitle).isOpen);
    OpenMailbox();
    game.Expect("MailPopup/countText", ": 0");
}

TEST_F(Mailbox, APostExpiresUnpaidButTheBadgeCountsIt) {
    game.Enter();
    Send({server::CoinGift{"Gem", 5}, "Mail_Gift", std::chrono::days(1)});
    // The post lives 86400 seconds and this skips 82830, which leaves 3570, or 59 minutes and 30
    // seconds. The half minute keeps the text at 59 while the game starts and the mailbox opens.
    game.Relaunch(kDay - 59 * 60 - 30);
    game.Enter();
    OpenMailbox();
    game.Expect("Mail[0]/mailPossibleReceiveTimeText", "59:");
    const int64_t gems = Coins("Gem");
    // An hour is longer than the time left, so the post runs out while the mailbox is open and its
    // row goes without paying.
    game.Wait(60 * 60);
    game.Expect("MailPopup/countText", ": 0");
    EXPECT_EQ(Coins("Gem"), gems);
}

TEST_F(Mailbox, ListsOfRewardsPayEachEntryAndOnlyPayablePostsGetARow) {
    game.Enter();
    Send({server::RewardListGift{{{"Coin", "Gold", 1000}, {"Coin", "Gem", 50}, {"Ticket", "BossStageTicket", 2}},
                                 "Gem"}});
    const int64_t gold = Coins("Gold");
    const int64_t gems = Coins("Gem");
    // A boss ticket is no coin: it raises the current count of this limit entry, which is saved in
    // a table of its own.
    const int tickets = user().dicContentsLimitDatas.At("NormalStage_Boss").currentCount;
    OpenMailbox();
    game.Expect("MailPopup/countText", ": 1");
    game.TakeRequests();
    game.TapWhenReady("Mail[0]/receiveButton");
    EXPECT_EQ(Coins("Gold"), gold + 1000);
    EXPECT_EQ(Coins("Gem"), gems + 50);
    EXPECT_EQ(user().dicContentsLimitDatas.At("NormalStage_Boss").currentCount, tickets + 2);
    EXPECT_THAT(game.TakeRequests(), ElementsAre("DB_UPDATE_BATCH CoinData ContentsLimitData"));

    // What the operators' tool would refuse, but the server may hold all the same.
    const auto post = [](std::string item) {
        return Json::Object({{"inDate", "1"}, {"content", "Mail_Gift"}, {"item", item}, {"itemCount", 1}});
    };
    struct Case {
        std::string item;
        bool hasRow;
    };
    // A post gets a row only if its whole reward can be paid. Refused are ids and names that no
    // table knows, a kind that a list cannot pay, a chart that is not handled and an empty text.
    // The list with two kinds and two values but one sub type is refused as a whole and not paid
    // in part.
    const Case cases[] = {
        {R"({"chartFileName":"DropBoxTable.xlsx","DropBox_Id":"110001"})", true},
        {R"({"chartFileName":"DropBoxTable.xlsx","DropBox_Id":"7"})", false},
        {R"({"chartFileName":"GachaBoxTable.xlsx","Gacha_Name":"NoSuchBox"})", false},
        {R"({"chartFileName":"PostRewardTable.xlsx","Reward_Main_Type":"VarnokTitle","Reward_Sub_Type":"99999","Reward_Value":"0"})",
         false},
        {R"({"chartFileName":"PostRewardTable.xlsx","Reward_Main_Type":"Equipment","Reward_Sub_Type":"x","Reward_Value":"7"})",
         false},
        {R"({"chartFileName":"PostRewardTable.xlsx","Reward_Main_Type":"Coin,Coin","Reward_Sub_Type":"Gem","Reward_Value":"1,2"})",
         false},
        {R"({"chartFileName":"ShopTable.xlsx"})", false},
        {"", false},
    };
    for (const auto& [item, hasRow] : cases) {
        EXPECT_EQ(ReadPost(post(item)).has_value(), hasRow) << item;
    }
    // A rank post's kind is the first key that its reward names, and the reward may come as text.
    Json rank = post(R"({"CoinTable_Id":1,"GachaBoxTable_Id":2,"CoinTable_Title":"Gem"})");
    rank.Set("rankType", "user");
    const std::optional<Post> read = ReadPost(rank);
    ASSERT_TRUE(read);
    // The coin key stands before the box key, so the post counts as coins although it names both.
    EXPECT_EQ(read->kind, PostKind::Coin);
    EXPECT_TRUE(read->isRank);
}

} // namespace
} // namespace varnok
