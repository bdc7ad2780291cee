/*
 * Decides in the game's data and acts on the screen: each action first picks a lesson, an upgrade
 * or a force from the player's state, and then taps its way to it through Hand. The state is read
 * directly but changed by taps alone. Training goes through ChooseLesson and Buy, which measure
 * everything in training points, and the loops end because each round has to spend points or raise
 * a grade.
 */
#include "tools/playtest/bot/Trainer.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/CDataManager.h"
#include "growth/equip/EquippedSkills.h"
#include "growth/training/TimedUpgrade.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kForceSlots = 4;
constexpr int kTen = 10;
/// He does not walk to another hall for a lesson that is less than twice as good.
constexpr double kGoodEnough = 0.5;

int64_t Points() {
    return CDataManager::userData().coinData.trainingPoint;
}

/// The best of those that pass, if he can pay for it.
template <class Test>
std::optional<Lesson> ChooseLesson(Test passes) {
    // The list is taken to run from the best lesson down, so the first match is the best one. If
    // that costs 120 and he has 100 points, the answer is none, even when the next would cost 50:
    // he saves up instead.
    const std::vector<Lesson> lessons = ListLessons();
    const auto best = std::ranges::find_if(lessons, passes);
    return best != lessons.end() && best->price <= Points() ? std::optional(*best) : std::nullopt;
}

int GradeOf(const ForceStatData* force) {
    // An empty slot ranks as grade 0, below a force of any positive grade.
    return force ? GetCurrentRow(*force).forceGrade : 0;
}

} // namespace

void Trainer::TrainFreely() {
    while (VisitBestHall()) {
    }
    for (const Hall* hall : {&Hall::kForce, &Hall::kBuff}) {
        Upgrade(hall->door, *hall);
    }
}

void Trainer::EquipTheBest() {
    // Each round puts a strictly higher grade into the weakest slot, so this comes to an end.
    while (EquipForce("forceTab")) {
    }
    EquipFirstBuff();
}

void Trainer::CollectUpgrades() {
    constexpr double kMarginSeconds = 1; // The building counts in whole seconds.
    for (const Hall* hall : {&Hall::kForce, &Hall::kBuff}) {
        const std::optional<TrainableSkill> upgrade = FindRunningUpgrade(*hall->skills);
        // The remaining time turns negative once the upgrade is over: at -0.5 he still waits, at
        // -1.5 he collects it.
        if (upgrade && GetRemainingSeconds(*upgrade) < -kMarginSeconds) {
            hand.Open(hall->door);
            hand.Tap("okButton");
        }
    }
}

bool Trainer::Study(std::string_view door, const Hall& hall, int id, int count) {
    // Halls are compared by address, so `hall` must be the very object that the lessons point to,
    // not a copy.
    const auto isWanted = [&](const Lesson& lesson) { return lesson.hall == &hall && (id == 0 || lesson.id == id); };
    std::optional<Lesson> lesson = ChooseLesson(isWanted);
    if (!lesson) {
        return false;
    }
    Enter(door, hall);
    // Chosen anew after each purchase, since that changes his points and may change the lessons.
    // Asked for 3 with points for 2, he buys 2 and the result is still true.
    for (; lesson && count > 0; --count, lesson = ChooseLesson(isWanted)) {
        // No tens here, which could overshoot `count`.
        Buy(*lesson, false);
    }
    hand.Close();
    return true;
}

// The hall must be one that has skills, as they are read without a check. Among equal prices the
// first skill found stays.
bool Trainer::Upgrade(std::string_view door, const Hall& hall) {
    if (!hall.IsOpen()) {
        return false;
    }
    std::optional<TrainableSkill> cheapest;
    for (const TrainableSkill& skill : TrainableSkill::All(*hall.skills)) {
        if (skill.State() == SkillState::ReadyToUpgrade && !FindMissingUpgradeCoin(skill) &&
            (!cheapest || skill.CurrentLevel().upgradePrice < cheapest->CurrentLevel().upgradePrice)) {
            cheapest.emplace(skill);
        }
    }
    if (!cheapest) {
        return false;
    }
    Enter(door, hall);
    hand.Tap(hand.FindRow(hall.rowClass, cheapest->Name()) + "/upgradeButton");
    hand.Tap("trainingButton");
    return true;
}

bool Trainer::EquipForce(std::string_view door) {
    int weakestSlot = 1;
    for (int slot = 2; slot <= kForceSlots; ++slot) {
        // A tie keeps the lower slot: grades 3, 0, 2, 0 give slot 2.
        if (GradeOf(FindForceInSlot(slot)) < GradeOf(FindForceInSlot(weakestSlot))) {
            weakestSlot = slot;
        }
    }
    UserData& user = CDataManager::userData();
    ForceStatData* const replaced = FindForceInSlot(weakestSlot);
    // Starting from the force in the slot means that a candidate must beat it outright. When none
    // does, `best` is unchanged, also where both are null for an empty slot.
    ForceStatData* best = replaced;
    for (auto& [id, force] : user.dicForceStatDatas) {
        if (IsForceAvailable(force) && !force.IsEquipped() && GradeOf(&force) > GradeOf(best) &&
            GetCurrentRow(force).weaponType == user.GetWeaponSubType()) {
            best = &force;
        }
    }
    if (best == replaced) {
        return false;
    }
    hand.Open(door);
    hand.Tap(hand.FindRow("ForceSlot", TrainableSkill(*best).Name()) + "/slotButton");
    hand.Tap("equipmentButton");
    hand.Tap(fmt::format("slot{}/{}", weakestSlot, replaced ? "changeButton" : "selectButton"));
    hand.Close();
    return true;
}

void Trainer::Enter(std::string_view door, const Hall& hall) {
    hand.Open(door);
    if (&hall == &Hall::kForce) {
        hand.Tap("weaponAll");
    }
}

void Trainer::Buy(const Lesson& lesson, bool mayBuyTen) {
    const std::string row = hand.FindRow(lesson.hall->rowClass, lesson.name);
    const int64_t before = Points();
    // At a price of 30, 300 points allow the ten and 299 only a single one.
    const bool buysTen = mayBuyTen && before >= lesson.price * kTen && hand.CanTap(row + "/x10Button");
    hand.TapAgain(row + (buysTen ? "/x10Button" : "/x1Button"));
    // Without this check, a tap that has no effect would keep the callers' loops running for ever.
    if (Points() == before) {
        throw PlaytestFailure(fmt::format("the bot is stuck: a tap on {} did not train it", lesson.name));
    }
}

bool Trainer::VisitBestHall() {
    const std::optional<Lesson> first = ChooseLesson([](const Lesson&) { return true; });
    if (!first) {
        return false;
    }
    const Hall& hall = *first->hall;
    Enter(hall.door, hall);
    for (std::optional<Lesson> lesson = first; lesson;) {
        Buy(*lesson, hall.skills.has_value()); // The steps of a skill all cost the same.
        // Measured against the best lesson of all halls: if that is worth 10, he stays for one
        // worth 5 here and leaves when the best left here is worth 4. He also leaves when he
        // cannot pay for it.
        const double least = ListLessons().front().value * kGoodEnough;
        lesson = ChooseLesson([&](const Lesson& next) { return next.hall == &hall && next.value >= least; });
    }
    hand.Close();
    return true;
}

void Trainer::EquipFirstBuff() {
    const auto isEquipped = [](const auto& entry) { return entry.second.isEquipment; };
    // One equipped buff is enough to skip this, so a buff in use is not replaced.
    if (Hall::kBuff.IsOpen() && std::ranges::none_of(CDataManager::userData().dicBuffStatDatas, isEquipped)) {
        hand.Open("buffTab");
        hand.Tap("BuffSlot[0]/slotButton");
        hand.Close();
    }
}

} // namespace varnok
