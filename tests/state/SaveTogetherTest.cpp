#include "base/Text.h"
#include "tests/state/PlayerTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A player who has loaded, with popups, whose saves are gathered by scopes.
class SaveTogetherTest : public PlayerTest {
protected:
    SaveTogetherTest() { EnablePopups(); }

    /// The gems and the level that the server holds, as the next login reads them.
    std::pair<int64_t, int> Stored() {
        requests.clear();
        EXPECT_TRUE(LoadPlayer());
        requests.clear();
        return {user().coinData.gem, user().playerData.level};
    }

    /// Changes the wallet and the player's level, saving each, the second in a scope inside the caller's.
    static void ChangeBoth() {
        user().coinData.AddCoin("Gem", 5);
        EXPECT_TRUE(user().SetCoinData(true));
        {
            SaveTogether inner(user());
            user().playerData.level = 3;
            EXPECT_TRUE(user().SetPlayerData(true));
            EXPECT_TRUE(inner.Finish()) << "an inner scope sends nothing, and answers for its records";
        }
        // Changed after its save was recorded: the scope's end sends the records as they are then.
        user().coinData.AddCoin("Gem", 2);
    }
};

TEST_F(SaveTogetherTest, TheOutermostScopeSendsItsTablesAsTheyAreThenInOneRequest) {
    const int64_t gems = user().coinData.gem;
    {
        SaveTogether together(user());
        ChangeBoth();
        EXPECT_THAT(TakeWrites(), IsEmpty());
        EXPECT_TRUE(together.Finish());
    }
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE_BATCH CoinData PlayerData"));
    EXPECT_EQ(Stored(), std::pair(gems + 7, 3));
    requests.clear();

    // One table alone goes by itself, as outside a scope; a scope with nothing in it sends nothing.
    { SaveTogether nothing(user()); }
    {
        SaveTogether together(user());
        user().SetPlayerData(true);
        user().SetPlayerData(true);
    }
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE PlayerData"));
}

TEST_F(SaveTogetherTest, AnotherBlockingRequestInsideAScopeGoesAfterWhatWasRecorded) {
    SaveTogether together(user());
    user().coinData.AddCoin("Gem", 5);
    user().SetCoinData(true);
    user().SetPlayerData(true);
    const int64_t storedGems = ParseLong(SafeGetString(StoredRow("CoinData"), "Gem")).value_or(-1);
    EXPECT_EQ(storedGems, user().coinData.gem) << "the read sees the writes recorded before it";
    user().SetPlayerData(true);
    EXPECT_TRUE(together.Finish());
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE_BATCH CoinData PlayerData", "DB_UPDATE PlayerData"));
}

TEST_F(SaveTogetherTest, ARefusedBatchStoresNoneOfItsTablesAndStopsWriting) {
    const std::pair<int64_t, int> before = Stored();
    RefuseRequests([](const Request& request) { return request.command == "DB_UPDATE_BATCH"; });
    {
        SaveTogether together(user());
        ChangeBoth();
        EXPECT_FALSE(together.Finish());
    }
    RefuseRequests({});
    EXPECT_EQ(CloseErrorPopups(), 1);
    {
        SaveTogether after(user());
        EXPECT_FALSE(user().SetCoinData(true)) << "nothing is recorded once writing has stopped";
        EXPECT_FALSE(after.Finish());
    }
    EXPECT_FALSE(user().SetPlayerData(true));
    EXPECT_THAT(TakeWrites(), ElementsAre("DB_UPDATE_BATCH CoinData PlayerData"));
    EXPECT_EQ(Stored(), before);
}

} // namespace
} // namespace varnok
