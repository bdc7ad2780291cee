/*
 * Checks the text helpers against fixed strings: number formats, float text, placeholders, UTF-8,
 * trimming, enum names and locale names. The tests are independent of each other, and the one
 * state they touch is the list of reported errors, which is read back after a Format call.
 */
#include <gmock/gmock.h>

#include "base/CommonExtention.h"
#include "base/Extention_Method.h"
#include "base/Format.h"
#include "base/Language.h"
#include "base/Log.h"
#include "base/Text.h"

namespace varnok {
namespace {

// Spear stands second but has the value 5, so mixing up position and value would show.
enum class eWeapon { Sword, Spear = 5 };
VARNOK_ENUM_NAMES(eWeapon, Sword, Spear)

enum class ePlace { Home, Field };
// Home has a description besides its name. Field has none, so ToDesc gives its name.
constexpr auto EnumNames(ePlace) {
    return std::to_array<EnumName<ePlace>>({{ePlace::Home, "Home", "1.Home"}, {ePlace::Field, "Field"}});
}

TEST(Format, LaysOutNumbers) {
    // 2.675 is stored slightly below that value, so "2.68" shows that rounding goes by the decimal
    // digits. -0.0004 rounds to zero and must lose its sign.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {1.21f, "", "1.21"},
        {0.1 + 0.2, "", "0.3"},
        {0.0, "", "0"},
        {-0.004, "", "-0.004"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {999.5, "N0", "1,000"},
        {7, "D2", "07"},
        {123, "D2", "123"},
        {2.0f / 3 - 0.00005f, "P2", "66.66%"},
        {0, "P2", "0.00%"},
        {1.0, "P2", "100.00%"},
        {0, "#,###", ""},
        {1234567, "#,###", "1,234,567"},
        {2.675, "0.##", "2.68"},
        {0.005, "0.##", "0.01"},
        {-0.0004, "0.##", "0"},
        {0.5f, "#,##.00", ".50"},
        {1234.5, "#,##.00", "1,234.50"},
        {12345.67896, "#,##0.####", "12,345.679"},
        {3, "0.0", "3.0"},
    };
    for (const auto& [value, format, expected] : cases) {
        EXPECT_EQ(ToText(value, format), expected) << format;
    }
}

TEST(Format, WritesAFloatWithoutAFormatInItsShortestTextOfAtMostSevenDigits) {
    // At seven digits 0.59999996f is 0.6000000 and drops its zeros, while 0.30000007f keeps its
    // last digit.
    const std::pair<float, const char*> cases[] = {
        {0.59999996f, "0.6"},
        {0.30000007f, "0.3000001"},
        {4.3f, "4.3"},
        {1.0f / 3, "0.3333333"},
        {2.0f / 3, "0.6666667"},
        {123456.78f, "123456.8"},
        {3605.0f, "3605"},
        {-2.5f, "-2.5"},
        {0.0000001f, "0.0000001"},
        {0.0f, "0"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(FloatText(value), expected);
        EXPECT_EQ(Format("{0}%", value), std::string(expected) + "%");
    }
    // A double keeps its fifteen digits, and a float widened to one shows them too.
    EXPECT_EQ(ToText(double{4.3f}), "4.30000019073486");
}

TEST(Format, FillsPlacesInAnyOrderAndReportsThoseItCannot) {
    // {2,3} pads to three characters on the left, and the "{0" put in there isn't read as a place
    // again.
    EXPECT_EQ(Format("{1} {{{0:D2}}} {2,3}|{1}", 5, eWeapon::Spear, "{0"), "Spear {05}  {0|Spear");
    EXPECT_THAT(TakeReportedErrors(), testing::IsEmpty());
    EXPECT_EQ(Format("{0} of {1}", 3), "3 of {1}");
    EXPECT_THAT(TakeReportedErrors(), testing::ElementsAre(testing::HasSubstr("{1}")));
}

TEST(Text, CountsUtf16UnitsAndNeverSplitsACharacter) {
    EXPECT_EQ(Utf16Length("a검😀"), 4);
    // The emoji takes units 3 and 4, so a limit of 3 has to leave it out whole.
    EXPECT_EQ(Utf16Prefix("a검😀", 3), "a검");
    EXPECT_TRUE(IsValidUtf8("aé검😀"));
    // In turn: a sequence cut short, an overlong form, a surrogate, and a continuation byte
    // without a lead.
    for (const char* broken : {"\xEA\xB2", "\xC0\xAF", "\xED\xA0\x80", "\x80"}) {
        EXPECT_FALSE(IsValidUtf8(broken));
    }
}

TEST(Text, TrimsInvisibleCharactersFromTheEndsOnly) {
    EXPECT_EQ(TrimWithZeroWidth("\uFEFF\a 검\u200Bb\u00A0\u200B"), "검\u200Bb");
    EXPECT_EQ(TrimZeroWidth("\uFEFF a\u200B"), " a");
    EXPECT_TRUE(HasWhiteSpace("a\u3000b"));
    EXPECT_FALSE(HasWhiteSpace("a\u200Bb"));
}

TEST(EnumNames, MapMembersToTextAndBack) {
    EXPECT_EQ(ToDesc(ePlace::Home), "1.Home");
    EXPECT_EQ(ToDesc(ePlace::Field), "Field");
    EXPECT_EQ(ToEnum<eWeapon>("Spear"), eWeapon::Spear);
    EXPECT_EQ(ToEnum<eWeapon>("spear"), eWeapon::Sword);
    // A number isn't taken for a member's value. Like the wrong case above, it gives Sword, where
    // Parse would throw.
    EXPECT_EQ(ToEnum<eWeapon>("5"), eWeapon::Sword);
    EXPECT_THROW(EnumUtil<eWeapon>::Parse("Bow"), std::invalid_argument);
}

TEST(Language, FollowsTheLocaleAndFallsBackToEnglish) {
    EXPECT_EQ(LanguageFromLocale("ko_KR.UTF-8"), LanguageState::Korean);
    EXPECT_EQ(LanguageFromLocale("zh_CN.UTF-8"), LanguageState::ChineseSimplified);
    EXPECT_EQ(LanguageFromLocale("zh_TW"), LanguageState::ChineseTraditional);
    // "kok" begins with "ko", so the language code must match as a whole.
    EXPECT_EQ(LanguageFromLocale("kok_IN"), LanguageState::English);
}

} // namespace
} // namespace varnok
