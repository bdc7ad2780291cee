/*
 * Keeps the look of each grade in one table, which LookOf reads for the key, the colours and the
 * names of the frame and scroll sprites. Grades outside the table get an empty look, and the
 * sprite functions test for its empty key.
 */
#include "core/define/Grades.h"

#include <array>

#include "core/define/Colors.h"
#include "data/CDataManager.h"

namespace varnok::Define {
namespace {

struct GradeLook {
    std::string_view key;
    Color color;
    std::string_view hexCode;
    bool hasLimitUpFrame = false;
};

const GradeLook& LookOf(int grade) {
    static constexpr GradeLook kNone;
    // The order is the grade: grade 1 is read from index 0, so a row must not be moved.
    static constexpr std::array<GradeLook, kTopGrade> kLooks{{
        {"Common", itemGrade_Common, "9AA7C4"},
        {"Rare", itemGrade_Rare, "3DB78D"},
        {"Epic", itemGrade_Epic, "3D6BB7", true},
        {"Hero", itemGrade_Hero, "9360D7", true},
        {"Legend", itemGrade_Legend, "DE3333", true},
        {"Mythic", itemGrade_Mythic, "FF8A33"}, // A shade lighter in running text.
    }};
    return grade >= 1 && grade <= kTopGrade ? kLooks[grade - 1] : kNone;
}

} // namespace

std::string GetMinGradeEnglishKey(int minGrade) {
    return std::string(LookOf(minGrade).key);
}

Color GetGradeColor(int grade) {
    return LookOf(grade).color;
}

std::string GetGradeColorHexCode(int grade) {
    return std::string(LookOf(grade).hexCode);
}

std::string GetGradeName(int grade) {
    return CDataManager::GetStrTableLocale("Equipment_Grade_" + std::to_string(grade));
}

std::string GetGradeBg(int minGrade, int grade) {
    const GradeLook& look = LookOf(minGrade);
    if (look.key.empty()) {
        return {};
    }
    // The frame's kind comes from minGrade, and only the suffix depends on grade. With minGrade 3
    // and grade 7 it is "Item_Slot_Epic_LimitUp_0"; with minGrade 2 and grade 7 it stays
    // "Item_Slot_Rare_0", as Rare has no limit-up frame.
    return "Item_Slot_" + std::string(look.key) + (look.hasLimitUpFrame && grade > kTopGrade ? "_LimitUp_0" : "_0");
}

std::string GetScrollLevel(int grade) {
    return LookOf(grade).key.empty() ? "" : "Scroll_" + std::to_string(grade);
}

} // namespace varnok::Define
