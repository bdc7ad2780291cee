#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scenes/eScene.h"

namespace varnok {

class Battle_DailyWeaponStage;
class CoinBagPopup;
class DailyChapter_WeaponPoint;
struct UserData;

/// Shortcuts for whoever builds the game: each works only in its own scene, and saves through the ordinary tables, so
/// it changes the real account.
class CheatUtil {
public:
    /// True when the game runs and shows the required scene, or any scene for None.
    static bool CheckPlayingAndScene(std::string_view cheatName, eScene requiredScene);

    static void Cheat_RestartGame();
    /// Raises the hero to the last level and opens the level-up popup if it rose. Saves nothing: the popup's claim
    /// does.
    static bool CheatSetMaxLevel(UserData& user);
    /// Ends the running stage as cleared; the stage's next step pays it as usual.
    static void CheatSetStageClear();
    /// Adds to one coin and saves the wallet; an open coin bag shows it at once.
    static void CheatAddCoins(UserData& user, const std::string& coinType, int64_t addCoinValue);
    /// Presses the chapter button of that index, counted from 1, in the weapon trials' tab.
    static void CheatUnlockAndEnter(Battle_DailyWeaponStage& popup, int chapterInfoIndex);
    /// Opens a chapter that is closed on this weekday.
    static void CheatUnlock(DailyChapter_WeaponPoint& chapter);
    /// Opens the weapon trials' tab, unlocks the chapter and enters it. False when the tab has no such chapter.
    static bool CheatOpenDailyChapter(UserData& user, int chapterInfoIndex);
    /// Finishes the guide and the chain of progress missions, saves them, and enters the lobby again.
    static bool CheatSetClearGuide(UserData& user);
};

} // namespace varnok
