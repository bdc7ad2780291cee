/*
 * Rates what training points can buy now, so that the bot can pick its lessons as a player would.
 * ListLessons takes the current hero's stats, asks each open hall for its lessons and sorts them
 * by value. That value is the share of strength gained divided by the price, which makes mind
 * stats and skills comparable in one list.
 */
#include "tools/playtest/bot/Lessons.h"

#include <algorithm>
#include <map>

#include "data/CDataManager.h"
#include "growth/mind/MindTraining.h"
#include "growth/training/TimedUpgrade.h"
#include "rules/CGameUtils.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// How much of each passive would make this hero twice as strong. What is not listed is never worth its price.
std::map<std::string, double> DoublingAmounts(const CharacterStatus& hero) {
    // The flat amounts grow with the hero: at 400 hp, doubling him takes 1200 more hp or 50 more
    // defense.
    return {
        {"Attack_Up_Val", hero.attack},
        {"Attack_Up_Per", 100},
        {"Attack_Speed_Val", 1000 * hero.attackSpeed},
        {"Critical_Chance_Val", 200},
        {"Critical_Damage_Val", 10'000 / (1 + hero.criticalRate)},
        {"Hp_Up_Val", 3 * hero.hp},
        {"Defense_Up_Val", hero.hp / 8},
        {"Mp_Up_Val", 6 * hero.mp},
        {"Move_Speed_Val", 15'000},
        {"Training_Up_Val", 100},
    };
}

// A price of 0 counts as 1, so a free lesson does not divide by zero.
double ValueOf(double share, int64_t price) {
    return share / static_cast<double>(std::max<int64_t>(price, 1));
}

void ListMindLessons(const CharacterStatus& hero, std::vector<Lesson>& lessons) {
    const std::map<std::string, double> doubling = DoublingAmounts(hero);
    for (const auto& [id, mind] : CDataManager::userData().dicMindStatDatas) {
        const MindTable& row = CDataManager::dicMindTable.At(id);
        if (IsMindLocked(mind) || mind.mindLevel >= row.maxTraningCount) {
            continue;
        }
        const auto amount = doubling.find(row.passiveSkill_Id);
        // A level that adds 5 to Attack_Up_Per is worth 5 / 100 = 0.05, and at a price of 10 its
        // value is 0.005. An unlisted passive stays in the list with value 0 and so sorts to the
        // end.
        const double share = amount == doubling.end() ? 0 : row.increasePassiveValue / amount->second;
        const int64_t price = GetMindTrainingPrice(mind, 1);
        const std::string& name = CDataManager::GetStrTableLocale(row.mindName_TitleId);
        lessons.push_back({&Hall::kMind, id, name, price, ValueOf(share, price)});
    }
}

void ListSkillLessons(const Hall& hall, const CharacterStatus& hero, std::vector<Lesson>& lessons) {
    for (const TrainableSkill& skill : TrainableSkill::All(*hall.skills)) {
        if (skill.State() == SkillState::Training) {
            // A step's damage is measured against the hero's attack, the same scale as for the
            // mind stats.
            const double attack = skill.force ? GetCurrentRow(*skill.force).damagePerTraning
                                              : GetCurrentRow(*skill.buff).damagePerTraining;
            const int64_t price = skill.CurrentLevel().stepPrice;
            lessons.push_back({&hall, skill.id, skill.Name(), price, ValueOf(attack / hero.attack, price)});
        }
    }
}

} // namespace

// Without a skill type, the mind hall is never taken up by an upgrade.
const Hall Hall::kMind{"mindButton", "MindStatInfo", "Unlock_Lobby_Mind", std::nullopt};
const Hall Hall::kForce{"forceButton", "ForceStatInfo", "Unlock_Lobby_Force", eSkillType::ForceActiveSkill};
const Hall Hall::kBuff{"buffButton", "BuffStatInfo", "Unlock_Lobby_Buff", eSkillType::BuffActiveSkill};

bool Hall::IsOpen() const {
    return CGameUtils::IsPossibleUnlockContents(std::string(unlockKey), false) &&
           !(skills && FindRunningUpgrade(*skills));
}

CharacterStatus CurrentHero() {
    const UserData& user = CDataManager::userData();
    return CharacterStatus::Calculate(user, user.GetWeaponSubType());
}

std::vector<Lesson> ListLessons() {
    const CharacterStatus hero = CurrentHero();
    std::vector<Lesson> lessons;
    if (Hall::kMind.IsOpen()) {
        ListMindLessons(hero, lessons);
    }
    for (const Hall* hall : {&Hall::kForce, &Hall::kBuff}) {
        if (hall->IsOpen()) {
            ListSkillLessons(*hall, hero, lessons);
        }
    }
    // Stable, so lessons of equal value keep the order in which they were listed, mind first.
    std::ranges::stable_sort(lessons, std::greater{}, &Lesson::value);
    return lessons;
}

} // namespace varnok
