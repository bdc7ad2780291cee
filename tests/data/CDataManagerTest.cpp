/*
 * Checks how texts are looked up in the current language, and that the static state behind the
 * data manager lives only as long as the manager does. Tables and player values are read through
 * static members, so a new login depends on the old manager's destructor having cleared them.
 */
#include "tests/data/DataTest.h"

namespace varnok {
namespace {

using Texts = DataTest;

TEST_F(Texts, FollowTheLanguageAndNeverBorrowFromAnother) {
    // The doubled backslash leaves a backslash and an n in the cell; the lookup turns them into a
    // line break.
    Load("StringEx", R"([{"Idx": 1, "KO": "검", "EN": "one\\ntwo", "CN": null, "TW": ""}])");
    EXPECT_EQ(CDataManager::GetStrExTableLocale(1), "one\ntwo");
    // Text for the log is Korean whatever the current language is.
    EXPECT_EQ(CDataManager::GetStrExTableLocale(1, /*bLog=*/true), "검");

    SetCurrentLanguage(LanguageState::ChineseTraditional);
    EXPECT_EQ(CDataManager::GetStrExTableLocale(1), "No_Value!");
    EXPECT_EQ(CDataManager::TryGetStrExTableLocale(1, "ko", "cn", "tw", "en"), "");
    // There is no row 2 and no Traditional Chinese text is passed, so the Korean argument is the
    // last resort.
    EXPECT_EQ(CDataManager::TryGetStrExTableLocale(2, "ko", "cn", std::nullopt, "en"), "ko");

    SetCurrentLanguage(LanguageState::ChineseSimplified);
    EXPECT_EQ(CDataManager::TryGetStrExTableLocale(1, "ko", "cn", "tw", "en"), "cn");
}

TEST_F(Texts, AMissingKeyIsShownAndReported) {
    EXPECT_EQ(CDataManager::GetStrTableLocale("Nothing"), "No_key!");
    // Taking the errors also empties the list, which the fixture's destructor expects to find
    // empty.
    EXPECT_THAT(TakeReportedErrors(), testing::ElementsAre("String has no text Nothing"));
}

TEST(DataManager, ARestartForgetsTheChartsAndThePlayerButRereadsTheBuiltInMessages) {
    // The second round finds a clean state only if the first manager cleared everything when it
    // went out of scope.
    for (int login = 0; login < 2; ++login) {
        ASSERT_EQ(CDataManager::Instance(), nullptr);
        ASSERT_TRUE(CDataManager::dicStageTable.empty());
        const CDataManager data;
        EXPECT_EQ(CDataManager::GetStrDefTableLocale(4), "OK");
        EXPECT_EQ(CDataManager::usn(), 0);
        EXPECT_TRUE(CDataManager::isTitleToLobby());
        // Reading the flag uses it up, so only the first call after a start gives true.
        EXPECT_FALSE(CDataManager::isTitleToLobby());

        LoadBuiltCharts();
        CDataManager::SetUserId(Json::Parse(R"({"sn": 123, "sk": "first"})"));
        // The refresh carries only a session key, so the user number from the login must stay.
        CDataManager::SetRefreshSK(Json::Parse(R"({"sk": "second"})"));
        EXPECT_EQ(CDataManager::usn(), 123);
        EXPECT_EQ(CDataManager::sessionkey(), "second");
        EXPECT_FALSE(CDataManager::isNewbie());
    }
}

} // namespace
} // namespace varnok
