/*
 * Maps a step of the guide to the lobby screen where it is done. FindRoute picks a Route from the
 * step's target and, for a few targets, its mission type; HasGuideRoute uses the route's screen to
 * tell whether the way exists, and FollowGuideRoute calls its function to go there. The functions
 * differ in what they check on the way, and some stop with a toast instead of opening the screen.
 */
#include "lobby/guide/GuideRoutes.h"

#include <algorithm>
#include <map>

#include "core/CTimeManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "growth/training/TimedUpgrade.h"
#include "lobby/LobbyEntrance.h"
#include "rules/CGameUtils.h"
#include "rules/guide/CGuideMissionManager.h"
#include "rules/stages/FieldEntry.h"
#include "state/UserData.h"
#include "widgets/CutScenePopup.h"

namespace varnok {
namespace {

constexpr std::string_view kCostumeSetType = "Costume_Menu_Equiped_Costume_Set";

using Step = const GuideMissionTable&;

/// The screen that a step ends on, and the way there.
struct Route {
    // Read by HasGuideRoute alone; the opening is done by follow, so the two have to be kept in
    // agreement by hand.
    eLobbyScreen screen;
    void (*follow)(Step);
};

// The entrance is a template argument because follow is a plain function pointer, and a lambda
// converts to one only if it captures nothing.
template <const LobbyEntrance& entrance>
constexpr Route kThrough{entrance.screen, [](Step) { entrance.Enter(); }};

void GoToForge(Step step) {
    // Takes what follows the last underscore: "A_B_Ring" gives "Ring". Without an underscore,
    // rfind's npos plus one wraps to 0 and the whole type is passed.
    Entrance::kForge.Enter({.gachaType = step.mission_Type.substr(step.mission_Type.rfind('_') + 1)});
}

/// Unlike a tap on the building, it tests no lock.
void GoToTraining(const LobbyEntrance& entrance, eSkillType skillType, int upgradingText) {
    // While an upgrade of this skill type is running, the player gets the toast and stays where he
    // is.
    if (FindRunningUpgrade(skillType)) {
        ShowToast(CDataManager::GetStrExTableLocale(upgradingText));
        return;
    }
    entrance.Visit();
    entrance.TellStory();
}

void GoToCostumeSets(Step step) {
    // The step's own type is handed to the guide's manager before the screen opens; FindRoute
    // sends only steps of kCostumeSetType here.
    CGuideMissionManager::Instance().CheckGuideMission(step.mission_Type);
    OpenLobbyScreen(eLobbyScreen::CostumeSet);
}

void GoToNormalStage(Step step) {
    if (Entrance::EnterField()) {
        const int reachable = CDataManager::userData().stageData.normalPossibleStage;
        // Never aims past what the player has reached: a step for stage 25 with 18 reachable opens
        // 18, while a step for stage 12 opens 12.
        OpenLobbyScreen(eLobbyScreen::NormalStage, {.stageId = std::min(step.missionObjectId, reachable)});
    }
}

void GoToDailyStage(Step) {
    // The field's own entry comes first; if it refuses, the daily stage's lock is not tested at
    // all.
    if (Entrance::EnterField() &&
        CGameUtils::IsPossibleUnlockContents(ContentsUnlockKey::Unlock_Field_DailyStage, true)) {
        OpenLobbyScreen(eLobbyScreen::DailyWeaponStage);
    }
}

void GoToWantedStage(Step) {
    if (!Entrance::EnterField() ||
        !CGameUtils::IsPossibleUnlockContents(ContentsUnlockKey::Unlock_Field_WantedStage, true)) {
        return;
    }
    // Asked only once the field and the unlock have both let the player through; a refusal brings
    // its own message and duration for the toast.
    if (const std::optional<GoToRefusal> refusal =
            FindWantedGoToRefusal(CDataManager::userData(), CTimeManager::Instance())) {
        ShowToast(refusal->refusal.GetMessage(), refusal->seconds);
        return;
    }
    // The screen opens from the callback given to the cutscene check, not straight from this
    // function.
    CutScenePopup::CheckCutScene("CutScene_WantedStage", false, [] { OpenLobbyScreen(eLobbyScreen::WantedStage); });
}

// Keyed by guideInconTarget alone. Steps whose mission type matters as well are caught in
// FindRoute before this map is searched, so "Field" here serves the field steps left over.
const std::map<std::string_view, Route> kRoutesByTarget = {
    {"Equipment_Menu", kThrough<Entrance::kInventory>},
    {"Force_Menu", kThrough<Entrance::kForceEquipment>},
    {"Buff_Menu", kThrough<Entrance::kBuffEquipment>},
    {"Pet_Menu", kThrough<Entrance::kPet>},
    {"Costume_Menu", kThrough<Entrance::kCostume>},
    {"Legacy_Menu", kThrough<Entrance::kLegacy>},
    {"Collection_Menu", kThrough<Entrance::kCollection>},
    {"Mind", kThrough<Entrance::kMind>},
    {"Profile", {eLobbyScreen::CharacterStatus, [](Step) { Entrance::EnterProfile(); }}},
    {"Smithy", {eLobbyScreen::Forge, GoToForge}},
    {"Force",
     {eLobbyScreen::ForceCenter,
      [](Step) { GoToTraining(Entrance::kForce, eSkillType::ForceActiveSkill, TextId::ForceUpgrading); }}},
    {"Buff",
     {eLobbyScreen::BuffCenter,
      [](Step) { GoToTraining(Entrance::kBuff, eSkillType::BuffActiveSkill, TextId::BuffUpgrading); }}},
    {"Field", {eLobbyScreen::NormalStage, GoToNormalStage}},
};

std::optional<Route> FindRoute(Step step) {
    const std::string& type = step.mission_Type;
    // Has to come before the lookup, where the same target would lead to the ordinary costume
    // entrance.
    if (step.guideInconTarget == "Costume_Menu" && type == kCostumeSetType) {
        return Route{eLobbyScreen::CostumeSet, GoToCostumeSets};
    }
    if (step.guideInconTarget == "Field") {
        if (type == "Field_Wanted_Dungeon_Start" || type == "Field_Wanted_Dungeon_Clear") {
            return Route{eLobbyScreen::WantedStage, GoToWantedStage};
        }
        if (type == "Field_Daily_Dungeon_Start") {
            return Route{eLobbyScreen::DailyWeaponStage, GoToDailyStage};
        }
    }
    const auto found = kRoutesByTarget.find(step.guideInconTarget);
    // The route is returned as a copy, and an unlisted target gives none, which hides the card's
    // go-to button.
    return found == kRoutesByTarget.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

bool HasGuideRoute(const GuideMissionTable& step) {
    const std::optional<Route> route = FindRoute(step);
    // A known route is not enough: the game must also have its screen.
    return route && HasLobbyScreen(route->screen);
}

void FollowGuideRoute(const GuideMissionTable& step) {
    // A step without a route does nothing here. The screen's existence is not tested again, so ask
    // HasGuideRoute before offering the move.
    if (const std::optional<Route> route = FindRoute(step)) {
        route->follow(step);
    }
}

} // namespace varnok
