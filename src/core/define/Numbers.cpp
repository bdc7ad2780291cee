/*
 * Turns amounts and durations into display text. Plain amounts go straight through Format
 * patterns, while GetNumSeparator writes the number out as decimal digits, cuts them from the
 * right into groups and joins the groups that are not zero, each with its unit. The clock
 * functions share ClockTime, which splits whole seconds into hours, minutes and seconds.
 */
#include "core/define/Numbers.h"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "base/Format.h"
#include "base/Language.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok::Define {
namespace {

struct ClockTime {
    static constexpr int kMinute = 60;
    static constexpr int kHour = 60 * kMinute;

    // The cast drops the fraction, so 59.9 counts as 59.
    explicit ClockTime(double totalSeconds) : whole(static_cast<int64_t>(totalSeconds)) {}

    // Must stay declared ahead of the other fields, whose initialisers read it: 3725 gives 1 hour,
    // 3725 % 3600 / 60 = 2 minutes and 5 seconds.
    int64_t whole;
    int64_t hours = whole / kHour;
    int64_t minutes = whole % kHour / kMinute;
    int64_t seconds = whole % kMinute;
};

std::string UnitOfGroup(size_t group, bool english) {
    constexpr std::array kEnglishUnits{"", "K", "M", "B", "T", "Q"};
    if (english || group == 0) {
        return kEnglishUnits[group];
    }
    // Group 1 takes the text at TenThousands itself and group 2 the next id, so the unit texts
    // need consecutive ids.
    return CDataManager::GetStrExTableLocale(TextId::TenThousands + static_cast<int>(group) - 1);
}

/// Any count of digits, without leading zeros and with a separator every three. Empty for zero.
std::string Separated(std::string_view digits) {
    constexpr size_t kRun = 3;
    // All zeros give npos, which min turns into the full length, so the text comes out empty where
    // substr would otherwise throw.
    std::string text(digits.substr(std::min(digits.find_first_not_of('0'), digits.size())));
    // Going from the right keeps the places still to come unshifted: 1234567 becomes 1234,567 and
    // then 1,234,567.
    for (size_t end = text.size(); end > kRun; end -= kRun) {
        text.insert(end - kRun, ",");
    }
    return text;
}

/// The groups that are not zero, each with its unit, highest first.
std::vector<std::string> GroupTexts(std::string_view digits, bool english) {
    const size_t groupSize = english ? 3 : 4;
    const size_t highestGroup = english ? 5 : 4;
    std::vector<std::string> texts;
    for (size_t group = 0; !digits.empty(); ++group) {
        // The highest group takes all digits that are left, which also keeps the index into
        // kEnglishUnits within the array.
        const size_t taken = group == highestGroup ? digits.size() : std::min(groupSize, digits.size());
        const std::string value = Separated(digits.substr(digits.size() - taken));
        if (!value.empty()) {
            texts.insert(texts.begin(), value + UnitOfGroup(group, english));
        }
        digits.remove_suffix(taken);
    }
    return texts;
}

} // namespace

std::string GetThousandCutValue(int64_t value) {
    return value == 0 ? "0" : Format("{0:#,###}", value);
}

std::string GetThousandCutValue(double value) {
    return Format(value < 1 ? "{0:0.##}" : "{0:#,##0.##}", value);
}

std::string GetThousandCutValue_FourCut(double value) {
    return Format("{0:#,##0.####}", value);
}

std::string GetNumSeparator(long double num, bool bCut) {
    constexpr int kSmallestWithUnits = 10'000;
    constexpr size_t kGroupsWhenCut = 2;
    if (num < kSmallestWithUnits) {
        return Format("{0:N0}", static_cast<double>(num));
    }
    const bool english = CurrentLanguage() == LanguageState::English;
    const std::string digits = fmt::format("{:.0f}", num);
    if (english && !bCut) {
        return Separated(digits);
    }
    std::vector<std::string> groups = GroupTexts(digits, english);
    // Groups of zeros are already gone here, so in English 1000234 is cut to 1M 234, not to 1M
    // alone.
    if (bCut && groups.size() > kGroupsWhenCut) {
        groups.resize(kGroupsWhenCut);
    }
    return fmt::format("{}", fmt::join(groups, " "));
}

std::string GetClockTimeString_WithHour(double remainTotalSeconds) {
    const ClockTime time(remainTotalSeconds);
    return Format("{0:D2}:{1:D2}:{2:D2}", time.hours, time.minutes, time.seconds);
}

std::string GetClockTimeString_WithoutHour(double remainTotalSeconds) {
    const ClockTime time(remainTotalSeconds);
    return Format("{0:D2}:{1:D2}", time.minutes, time.seconds);
}

std::string GetClockTimeKoreanTime(double totalSeconds) {
    const auto inWords = [](int text, int64_t count) {
        return count == 0 ? "" : Format(CDataManager::GetStrExTableLocale(text), count);
    };
    const ClockTime time(totalSeconds);
    return inWords(TextId::Hours, time.hours) + " " + inWords(TextId::Minutes, time.minutes) + " " +
           inWords(TextId::Seconds, time.seconds);
}

} // namespace varnok::Define
