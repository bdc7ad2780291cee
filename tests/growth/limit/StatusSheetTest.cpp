#include "items/InventoryPopup.h"
#include "rules/stats/Calculators.h"
#include "rules/stats/CharacterStatus.h"
#include "rules/status/StatusSheet.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {
namespace {

using Calculator_Common::GetBasicValue;
using Calculator_Common::GetPerRate;

class StatusSheetScreen : public PlayerScreenTest {
protected:
    /// From the bag, as the lobby's profile and the guide open it too.
    void Open() {
        OpenPopup<InventoryPopup>().SetInventoryPopup();
        screen.Tap("detailStatusButton");
        ASSERT_TRUE(screen.IsVisible("CharacterStatusPopup"));
    }

    /// The number that a row shows, without its separators and its "%".
    double Shown(size_t group, size_t row) {
        std::string text = screen.TextOf("StatusGroup[" + std::to_string(group) + "]/StatusInfo[" +
                                         std::to_string(row) + "]/statusValueText");
        std::erase_if(text, [](char letter) { return letter == ',' || letter == '%'; });
        return text.empty() ? -1 : std::stod(text);
    }
};

TEST_F(StatusSheetScreen, AVeteranSpearmansSheetShowsWhatHisBattleUsesRowByRow) {
    BecomeVeteran();
    Open();
    const std::string_view spear = "Spear";
    const CharacterStatus battle = CharacterStatus::Calculate(user(), spear);
    struct Expected {
        size_t group;
        size_t row;
        double value;
    };
    // The battle's own figures: cool times as fractions, reward rates as multipliers.
    std::vector<Expected> rows{
        {0, 0, battle.attack},
        {0, 1, battle.defense},
        {0, 2, battle.hp},
        {0, 3, battle.mp},
        {1, 2, battle.criticalRate},
        {1, 3, battle.criticalDamage},
        {1, 4, battle.upgradeCriticalRate},
        {1, 5, battle.upgradeCriticalDamage},
        {2, 1, battle.allCoolDown * 100},
        {2, 2, battle.hpAbsorptionRate},
        {3, 0, (battle.trainingPointRate - 1) * 100},
        {3, 1, (battle.goldRate - 1) * 100},
        {10, 1, battle.attribute_RockCoolDown * 100},
        {11, 1, battle.attribute_ScissorsCoolDown * 100},
        {12, 1, battle.attribute_PaperCoolDown * 100},
        {1, 0, static_cast<double>(Calculator_AttackSpeed::GetAllAttackSpeed_View(user(), spear))},
        {1, 1, static_cast<double>(Calculator_MoveSpeed::GetAllMoveSpeed_View(user(), spear))},
        {2, 0, GetBasicValue(user(), "Attack_Up_AddVal", spear)},
        {4, 0, Calculator_Attack::GetAllAttackUpPer_View(user(), spear)},
        {4, 1, GetPerRate(user(), "Defense_Up_Per", spear)},
        {4, 2, GetPerRate(user(), "Hp_Up_Per", spear)},
        {4, 3, GetPerRate(user(), "Mp_Up_Per", spear)},
        {5, 1, Calculator_ItemSetSpecialPassive::GetForceItemPassive(user(), "Add_Force_All_Sum_Attack_Up_Per")},
        {10, 0, Calculator_Force_SpecialPassive::GetSpecialForceAttackUpVal_View(user(), "Rock")},
    };
    // Every style's group, whatever is in hand.
    const std::array<std::string, 4> styles{"Sword", "Axe", "Spear", "Mace"};
    for (size_t style = 0; style < styles.size(); ++style) {
        const std::string& s = styles[style];
        const size_t group = 6 + style;
        rows.push_back({group, 0, GetBasicValue(user(), s + "_Attack_Up_Val", spear)});
        rows.push_back({group, 1, GetPerRate(user(), s + "_Attack_Up_Per", spear)});
        rows.push_back({group, 3, GetBasicValue(user(), s + "_Critical_Damage_Val", spear)});
        rows.push_back({group, 5, GetBasicValue(user(), "CoolDown_Down_Val_" + s, spear)});
    }
    for (const Expected& expected : rows) {
        // Shown to two decimals.
        EXPECT_NEAR(Shown(expected.group, expected.row), expected.value, std::max(0.006, expected.value * 1e-6))
            << StatusSheet::GetGroups()[expected.group].id << " row " << expected.row;
    }
    EXPECT_GT(battle.attack, 1000);
    EXPECT_GT(Shown(8, 0), 0) << "the spear's own attack";
    size_t count = 0;
    for (const StatusSheet::Group& group : StatusSheet::GetGroups()) {
        count += group.rows.size();
    }
    EXPECT_EQ(count, StatusSheet::kRowCount);
    EXPECT_EQ(StatusSheet::GetGroups().size(), StatusSheet::kGroupCount);
}

TEST_F(StatusSheetScreen, TheExperiencePercentIsCutToTwoDecimalsAndNeverBelowZero) {
    const int level = user().playerData.level;
    const int64_t need = CDataManager::dicLevelTable.At(level).exp;
    struct Case {
        int64_t exp;
        int64_t need;
        std::string percent;
    };
    const std::vector<Case> cases{
        {0, need, "0.00%"}, {99'999, 100'000, "99.99%"}, {100'000, 100'000, "100.00%"}, {1, 1'000'000, "0.00%"},
        {1, 0, "0.00%"},
    };
    for (const Case& test : cases) {
        CDataManager::dicLevelTable.At(level).exp = test.need;
        user().playerData.exp = test.exp;
        EXPECT_EQ(StatusSheet::GetExperience(user()).percent, test.percent) << test.exp << " of " << test.need;
    }
    CDataManager::dicLevelTable.At(level).exp = need;
    user().playerData.exp = 0;
    Open();
    EXPECT_EQ(screen.TextOf("userExpPercent"), "0.00%");
    EXPECT_EQ(screen.TextOf("userExpText"), "0 / " + std::to_string(need));
    EXPECT_EQ(screen.TextOf("StatusGroup[2]/StatusInfo[1]/statusValueText"), "0%");
    Inspect("status_sheet");
}

} // namespace
} // namespace varnok
