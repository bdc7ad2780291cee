#include "tools/playtest/bot/Bot.h"

#include <fmt/format.h>

#include "data/CDataManager.h"
#include "data/rows/EquipmentTables.h"
#include "growth/mind/MindTraining.h"
#include "growth/training/TrainableSkill.h"
#include "lobby/guide/GuideRoutes.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/items/BagView.h"
#include "rules/stages/Road.h"
#include "state/UserData.h"
#include "tools/playtest/bot/Chores.h"
#include "tools/playtest/bot/Fighter.h"
#include "tools/playtest/bot/Trainer.h"

namespace varnok {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 24 * kSecondsPerHour;
/// Of play without a new step, level or stage.
constexpr double kStuckSeconds = 2 * kSecondsPerHour;
/// As in the pace that the charts are made for.
constexpr double kPlaySecondsADay = 2 * kSecondsPerHour;
/// Past the road's end only the raid and his levels are left to him, and the raid starts again each Monday: he is
/// stuck when a whole week of play brings nothing.
constexpr double kStuckSecondsPastTheRoad = 7 * kPlaySecondsADay;
constexpr std::string_view kGoTo = "guideDirectPopupMove";
constexpr std::string_view kGainOk = "ContentsGainPopup/okButton";

using Step = const GuideMissionTable&;

/// Takes turns in the lobby until the goal is reached.
class Bot {
public:
    Bot(Playtest& game, std::ostream& out) : game(game), timeline(game, out) {}

    Milestones Play(const BotGoal& goal);

private:
    /// Works at a step of the guide. False when he must earn more first.
    using Errand = bool (*)(Bot&, Step);
    static const std::map<std::string_view, Errand> kErrands;

    bool HasReached(const BotGoal& goal) const;
    void BeginDay();
    /// Leaves the game until the same hour tomorrow.
    void EndDay();
    void TakeTurn(const BotGoal& goal);
    void CheckGuideCard(Step step);
    /// What he does where the guide asks for nothing that he can do now: trains, dresses, and fights.
    bool PlayFreely();
    /// A turn away from the road, wherever the guide is: every kind of special stage that is open to him and that he
    /// has tickets for, or that has not beaten him at his present strength. False when there is none.
    bool PlayAside();

    bool ClearStage(Step step);
    bool Study(const Hall& hall, Step step);
    bool Upgrade(const Hall& hall);
    bool LookInside();
    /// Taps a button of the screen that the go-to opens.
    bool TapInside(std::string_view path);
    /// Taps the row that shows this name, and then the button.
    bool PickInside(std::string_view rowClass, const std::string& name, std::string_view button);
    bool DrawAtTheForge();
    bool Wear(std::string_view mainType);

    Playtest& game;
    Timeline timeline;
    Hand hand{game};
    Trainer trainer{game};
    Smith smith{game, timeline};
    Fighter fighter{game, timeline, smith};
    Chores chores{game};
    double dayBeganAt = 0;
};

/// A line here teaches the bot a kind of guide step.
const std::map<std::string_view, Bot::Errand> Bot::kErrands = {
    {"Field_Stage_Clear", [](Bot& bot, Step step) { return bot.ClearStage(step); }},
    {"Field_Daily_Dungeon_Start", [](Bot& bot, Step) { return bot.fighter.PlayTrials(kGoTo); }},
    {"Mind_Training_Mind", [](Bot& bot, Step step) { return bot.Study(Hall::kMind, step); }},
    {"Force_Training_Force", [](Bot& bot, Step step) { return bot.Study(Hall::kForce, step); }},
    {"Buff_Training_Buff", [](Bot& bot, Step step) { return bot.Study(Hall::kBuff, step); }},
    {"Force_Training_Force_Up", [](Bot& bot, Step) { return bot.Upgrade(Hall::kForce); }},
    {"Buff_Training_Buff_Up", [](Bot& bot, Step) { return bot.Upgrade(Hall::kBuff); }},
    {"Force_Menu_Equiped_Force", [](Bot& bot, Step) { return bot.trainer.EquipForce(kGoTo); }},
    {"Lobby_Mind", [](Bot& bot, Step) { return bot.LookInside(); }},
    {"Lobby_Buff_Menu", [](Bot& bot, Step) { return bot.LookInside(); }},
    {"Lobby_Profile", [](Bot& bot, Step) { return bot.LookInside(); }},
    {"Lobby_Pet_Menu", [](Bot& bot, Step) { return bot.LookInside(); }},
    {"Lobby_Costume_Menu", [](Bot& bot, Step) { return bot.LookInside(); }},
    {"Lobby_Collection_Menu", [](Bot& bot, Step) { return bot.LookInside(); }},
    {"Lobby_Legacy_Menu", [](Bot& bot, Step) { return bot.LookInside(); }},
    {"Force_Training_Info",
     [](Bot& bot, Step) { return bot.TapInside("ForceStatInfo[0]/infoButton") || bot.PlayFreely(); }},
    {"Field_Wanted_Dungeon_Start", [](Bot& bot, Step) { return bot.fighter.PlayLadder() || bot.PlayFreely(); }},
    {"Field_Wanted_Dungeon_Clear", [](Bot& bot, Step) { return bot.fighter.PlayLadder() || bot.PlayFreely(); }},
    {"Equipment_Menu_Enchantment_Count", [](Bot& bot, Step) { return bot.smith.Improve(GoldUse::All); }},
    {"Equipment_Menu_Level", [](Bot& bot, Step) { return bot.smith.Improve(GoldUse::All); }},
    // The step asks him to look at what a whole set would give, which the go-to shows.
    {"Costume_Menu_Equiped_Costume_Set", [](Bot& bot, Step) { return bot.LookInside(); }},
    {"Pet_Menu_Level_Up",
     [](Bot& bot, Step step) {
         const PetTable& pet = CDataManager::dicPetTable.At(step.missionObjectId).front();
         return bot.PickInside("PetUi", CDataManager::GetStrTableLocale(pet.petNameTitleId), "upgradeButton") ||
                bot.PlayFreely();
     }},
    {"Costume_Menu_Equiped_Costume",
     [](Bot& bot, Step step) {
         const CostumeTable& costume = CDataManager::dicCostumeTable.At(step.missionObjectId);
         return bot.PickInside("CostumeUi", CDataManager::GetStrTableLocale(costume.costumeTitleId), "equipButton") ||
                bot.PlayFreely();
     }},
    {"Smithy_Gacha_Weapon", [](Bot& bot, Step) { return bot.DrawAtTheForge(); }},
    {"Smithy_Gacha_Defense", [](Bot& bot, Step) { return bot.DrawAtTheForge(); }},
    {"Smithy_Gacha_Accessory", [](Bot& bot, Step) { return bot.DrawAtTheForge(); }},
    {"Equipment_Menu_Equiped_Weapon", [](Bot& bot, Step) { return bot.Wear("Weapon"); }},
    {"Equipment_Menu_Equiped_Armor", [](Bot& bot, Step) { return bot.Wear("Defense"); }},
    {"Equipment_Menu_Equiped_Accessory", [](Bot& bot, Step) { return bot.Wear("Accessory"); }},
};

Milestones Bot::Play(const BotGoal& goal) {
    game.Enter();
    BeginDay();
    for (timeline.Update(); !HasReached(goal); timeline.Update()) {
        const Road road;
        const bool isPastTheRoad = road.IsCleared(CDataManager::userData(), road.StageCount());
        if (timeline.SecondsSinceNews() > (isPastTheRoad ? kStuckSecondsPastTheRoad : kStuckSeconds)) {
            throw PlaytestFailure(
                isPastTheRoad
                    ? "the bot is stuck: a week of play past the road's end has brought no level or raid stage"
                    : "the bot is stuck: two hours of play have brought no step, level or stage");
        }
        if (timeline.Seconds() - dayBeganAt >= kPlaySecondsADay) {
            EndDay();
            continue;
        }
        TakeTurn(goal);
        game.TakeRequests();
    }
    return timeline.Passed();
}

bool Bot::HasReached(const BotGoal& goal) const {
    const Milestones& passed = timeline.Passed();
    if (goal.hours && timeline.Seconds() >= *goal.hours * kSecondsPerHour) {
        return true;
    }
    const Road road;
    const int reached = passed.chapters.rbegin()->first;
    const bool hasRoadGoal = goal.step || goal.chapter || goal.lastChapter;
    const bool isRoadDone = (goal.step && passed.steps.rbegin()->first >= *goal.step) ||
                            (goal.chapter && reached >= *goal.chapter) ||
                            (goal.lastChapter && reached >= road.Row(road.StageCount()).chapterId);
    const auto raid = passed.specialStages.find(eStageBattleType::RaidStage);
    const bool isRaidDone =
        raid != passed.specialStages.end() && raid->second >= static_cast<int>(CDataManager::dicRaidStageTable.Count());
    if (!hasRoadGoal && !goal.lastRaidStage) {
        return false;
    }
    return (!hasRoadGoal || isRoadDone) && (!goal.lastRaidStage || isRaidDone);
}

void Bot::BeginDay() {
    dayBeganAt = timeline.Seconds();
    timeline.BeginDay();
    timeline.NoteChores(chores.DoAll());
    smith.WearTheBest();
    smith.Improve(GoldUse::Spare);
}

void Bot::EndDay() {
    timeline.NoteChores(chores.TakePlayTimeGems());
    const double away = kSecondsPerDay - (timeline.Seconds() - dayBeganAt);
    timeline.Rest(away);
    game.Relaunch(away);
    game.Enter();
    BeginDay();
}

void Bot::TakeTurn(const BotGoal& goal) {
    trainer.CollectUpgrades();
    const CGuideMissionManager& guide = CGuideMissionManager::Instance();
    const GuideMissionTable* step = guide.GetCurrentGuideMissionTable();
    // Late in the guide its card comes folded into a medal, which he opens to read it.
    if (step && !game.Screen().IsVisible("GuideMission/guideText")) {
        hand.Tap("GuideMission/openToggle");
        game.Wait(1);
    }
    if (guide.IsCompleteGuideMission()) {
        hand.Tap("GuideMission/completeButton");
        return;
    }
    if (step) {
        CheckGuideCard(*step);
    }
    if (!goal.step && PlayAside()) {
        return;
    }
    if (step && kErrands.contains(step->mission_Type)) {
        if (!kErrands.at(step->mission_Type)(*this, *step)) {
            fighter.GoOut();
        }
        return;
    }
    if (goal.step && !goal.hours && !goal.chapter) {
        throw PlaytestFailure(
            step ? fmt::format("the bot is stuck at step {}: he cannot do {}", step->sortingIndex, step->mission_Type)
                 : "the guide ends before that step");
    }
    PlayFreely();
}

bool Bot::PlayFreely() {
    trainer.TrainFreely();
    trainer.EquipTheBest();
    if (!PlayAside()) {
        fighter.GoOut();
    }
    return true;
}

bool Bot::PlayAside() {
    using enum eStageBattleType;
    return fighter.PlayTrials() || fighter.PlayLadder() || fighter.PlayHardRoad() || fighter.PlayRift(RiftStage) ||
           fighter.PlayRift(RiftHardStage) || fighter.PlayRaid();
}

void Bot::CheckGuideCard(Step step) {
    const std::string& asked = CDataManager::GetStrTableLocale(step.missionDesc);
    game.Expect("GuideMission/guideText", asked);
    if (game.Screen().IsVisible(kGoTo) != HasGuideRoute(step)) {
        throw PlaytestFailure(fmt::format("the go-to button is wrong for \"{}\"", asked));
    }
}

bool Bot::ClearStage(Step step) {
    // While he is told to win the very next stage, he keeps his points for what the guide will ask after it.
    if (step.missionObjectId > CDataManager::userData().stageData.normalPossibleStage || fighter.HasLost()) {
        trainer.TrainFreely();
    }
    fighter.GoOutFor(step.missionObjectId);
    return true;
}

bool Bot::Study(const Hall& hall, Step step) {
    // A mind stat opens only once an earlier one is trained far enough, which the guide leaves to him.
    const auto& minds = CDataManager::userData().dicMindStatDatas;
    if (&hall == &Hall::kMind && minds.Contains(step.missionObjectId) && IsMindLocked(minds.At(step.missionObjectId))) {
        return PlayFreely();
    }
    const int left = step.missionObjectValue - CGuideMissionManager::guideMissionData().activateCount;
    return trainer.Study(kGoTo, hall, step.missionObjectId, left);
}

bool Bot::Upgrade(const Hall& hall) {
    if (trainer.Upgrade(kGoTo, hall)) {
        return true;
    }
    // As a person would: fill the skill that is nearest its next level, and no other.
    std::optional<TrainableSkill> nearest;
    const auto left = [](const TrainableSkill& skill) { return skill.CurrentLevel().steps - skill.step; };
    for (const TrainableSkill& skill : TrainableSkill::All(*hall.skills)) {
        if (skill.State() == SkillState::Training && (!nearest || left(skill) < left(*nearest))) {
            nearest.emplace(skill);
        }
    }
    return nearest && trainer.Study(kGoTo, hall, nearest->id, left(*nearest));
}

bool Bot::LookInside() {
    hand.Open(kGoTo);
    hand.Close();
    return true;
}

bool Bot::TapInside(std::string_view path) {
    hand.Open(kGoTo);
    const bool canTap = hand.CanTap(path);
    if (canTap) {
        hand.Tap(path);
    }
    hand.Close();
    return canTap;
}

bool Bot::PickInside(std::string_view rowClass, const std::string& name, std::string_view button) {
    hand.Open(kGoTo);
    game.Wait(1);
    std::string row;
    try {
        row = hand.FindRow(rowClass, name);
    } catch (const PlaytestFailure&) {
        hand.Close();
        return false; // Not there yet.
    }
    // A pet's buttons are on its row; a costume's, on the wardrobe for the one picked.
    const bool isPet = rowClass == "PetUi";
    hand.Tap(row + "/" + (isPet ? "petButton" : "costumeButton"));
    const std::string buttons = isPet ? row : "CostumePopup";
    game.Wait(1);
    // He buys it first where it is for sale, for gold or whatever it costs.
    if (const std::string purchase = buttons + "/purchaseButton"; hand.CanTap(purchase)) {
        hand.Tap(purchase);
        game.Wait(1);
        if (hand.CanTap(kGainOk)) {
            hand.Tap(kGainOk);
        }
        hand.SkipStory();
    }
    const std::string act = buttons + "/" + std::string(button);
    game.Wait(1);
    const bool isDone = hand.CanTap(act);
    if (isDone) {
        hand.Tap(act);
    }
    hand.Close();
    return isDone;
}

/// The guide's go-to opens the boxes it asks for, whose epic one-draw it keeps free.
bool Bot::DrawAtTheForge() {
    hand.Open(kGoTo);
    hand.Tap("epicBox/price1Button");
    hand.Tap("openBoxButton");
    game.Wait(1);
    hand.Close();
    return true;
}

/// Wears the first free item of that main type that the bag shows.
bool Bot::Wear(std::string_view mainType) {
    const UserData& user = CDataManager::userData();
    const BagPage page = FillBagPage(SortItems(user.liItemDatas, GetStoredSort()), {});
    for (size_t i = 0; i < page.items.size(); ++i) {
        const ItemData& item = *page.items[i];
        if (!item.IsEquipped() && item.GetStatTable().equipment_MainType == mainType) {
            hand.Open(kGoTo);
            hand.Tap(fmt::format("ItemSlot[{}]/slotButton", i));
            hand.Tap("equipButton");
            hand.Close();
            return true;
        }
    }
    return false;
}

} // namespace

Milestones PlayBot(Playtest& game, const BotGoal& goal, std::ostream& out) {
    return Bot(game, out).Play(goal);
}

} // namespace varnok
