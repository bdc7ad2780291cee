#include <set>

#include "base/Text.h"
#include "core/scenes/CSceneManager.h"
#include "lobby/hero/CLobbyDirectionManager.h"
#include "tests/play/PlayTest.h"
#include "widgets/figures/Player_Ui.h"

namespace varnok {
namespace {

/// Often enough to see his title on each part of the bars that it could pass: a walk crosses the screen in two seconds.
constexpr double kBetweenLooks = 0.2;
/// A walk, and the title's fading in or out at its ends.
constexpr double kWalkSeconds = 2.5;
/// The fade out of a scene and into the next, after which the hero sets off.
constexpr double kSceneChangeSeconds = 1.5;

/// What the gallery's check finds of a figure's badge in a frame drawn now.
std::set<std::string> BadgeFaults(Playtest& game) {
    game.Screen().DrawFrame();
    std::set<std::string> faults;
    for (const std::string& fault : game.Screen().IllegibleTexts()) {
        if (Contains(fault, "badge")) {
            faults.insert(fault);
        }
    }
    return faults;
}

/// Those of every look for that long.
std::set<std::string> BadgeFaultsWithin(Playtest& game, double seconds) {
    std::set<std::string> faults;
    for (double walked = 0; walked < seconds; walked += kBetweenLooks) {
        game.Wait(kBetweenLooks);
        faults.merge(BadgeFaults(game));
    }
    return faults;
}

TEST(LobbyTitle, KeepsClearOfTheChatsBarTheDockAndTheBattleButtonAsTheHeroComesStandsAndLeavesAtEveryShape) {
    for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {1600, 720}}) {
        Playtest game({.language = LanguageState::English, .width = width, .height = height});
        game.Enter();
        // Into the lobby again, to see his walk in from its start.
        CSceneManager::Instance().ChangeScene(eScene::LobbyScene);
        std::set<std::string> faults = BadgeFaultsWithin(game, kSceneChangeSeconds + kWalkSeconds);
        // Where he stands, his title shows.
        const WorldSprite& title = CLobbyDirectionManager::Instance().LobbyPlayer().varnokTitleSpriteRenderer;
        EXPECT_TRUE(title.IsActiveSelf() && title.Alpha() == 1) << width << "x" << height;
        CLobbyDirectionManager::Instance().OnIdleToBattleMove([] {});
        faults.merge(BadgeFaultsWithin(game, kWalkSeconds));

        EXPECT_THAT(faults, testing::IsEmpty()) << width << "x" << height;
    }
}

} // namespace
} // namespace varnok
