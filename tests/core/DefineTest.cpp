/*
 * Pins the exact text that the define helpers give for numbers, times, grades, prices and ranks.
 * The fixture needs the built charts but no engine. Its base sets English anew for each test, so a
 * test that wants another language switches to it itself and leaves nothing behind for the next
 * one.
 */
#include "core/define/Grades.h"
#include "core/define/Names.h"
#include "core/define/Numbers.h"
#include "tests/core/SceneTest.h"

namespace varnok::Define {
namespace {

class Definitions : public WithCharts, public testing::Test {};

TEST_F(Definitions, BigNumbersTakeTheUnitsOfTheLanguage) {
    using enum LanguageState;
    const struct {
        LanguageState language;
        long double number;
        bool cut;
        const char* text;
    } cases[]{
        {English, 9999, true, "9,999"},
        {English, 1'234'567, false, "1,234,567"},
        {English, 12'345, true, "12K 345"},
        {English, 1'000'000, true, "1M"},
        {English, 1'000'500, true, "1M 500"},
        {English, 12'345'678'000'000'000'000u, true, "12,345Q 678T"},
        {Korean, 123'456'789, false, "1억 2,345만 6,789"},
        {Korean, 123'456'789, true, "1억 2,345만"},
    };
    // The language is set for each row because the units follow the current one. Korean groups by
    // four digits, so 123456789 splits into 1, 2345 and 6789, and the cut keeps only the two
    // highest groups.
    for (const auto& [language, number, cut, text] : cases) {
        SetCurrentLanguage(language);
        EXPECT_EQ(GetNumSeparator(number, cut), text);
    }
}

TEST_F(Definitions, AmountsAndDurationsAreReadable) {
    EXPECT_EQ(GetThousandCutValue(0), "0");
    EXPECT_EQ(GetThousandCutValue(-1234), "-1,234");
    EXPECT_EQ(GetThousandCutValue(1234.5), "1,234.5");
    EXPECT_EQ(GetThousandCutValue(0.004), "0");
    // The fifth decimal is rounded, not dropped: 1.23456 gives 1.2346.
    EXPECT_EQ(GetThousandCutValue_FourCut(1.23456), "1.2346");
    // 360,000 seconds are 100 hours, and hours do not roll over into days.
    EXPECT_EQ(GetClockTimeString_WithHour(360'000), "100:00:00");
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds; the hour and the fraction are left
    // out.
    EXPECT_EQ(GetClockTimeString_WithoutHour(3725.9), "02:05");
    SetCurrentLanguage(LanguageState::Korean);
    EXPECT_EQ(GetClockTimeKoreanTime(300), " 5분 ");
}

TEST_F(Definitions, OnlyTheMiddleRaritiesHaveALimitUpFrame) {
    EXPECT_EQ(GetGradeBg(3, 6), "Item_Slot_Epic_0");
    EXPECT_EQ(GetGradeBg(3, 7), "Item_Slot_Epic_LimitUp_0");
    EXPECT_EQ(GetGradeBg(2, 9), "Item_Slot_Rare_0");
    EXPECT_EQ(GetGradeBg(6, 11), "Item_Slot_Mythic_0");
    EXPECT_EQ(GetGradeBg(0, 1), "");
}

TEST_F(Definitions, PricesAndRanksHaveNames) {
    EXPECT_THAT(GetPriceTypeLackDescription("DailyStageTicket"),
                testing::HasSubstr(GetPriceTypeName("DailyStageTicket")));
    EXPECT_NE(GetPriceTypeName("LimitUpgradeTicket"), "");
    EXPECT_EQ(GetPriceTypeLackDescription("LimitUpgradeTicket"), "");
    // The flag picks another numbering: rank 10 with it shares its name with rank 6 without it. A
    // rank past the named ones, such as 11, falls back to its number.
    EXPECT_EQ(GetRankName(10, true), GetRankName(6, false));
    EXPECT_NE(GetRankName(5, true), GetRankName(6, true));
    EXPECT_EQ(GetRankName(11, true), "11");
}

} // namespace
} // namespace varnok::Define
