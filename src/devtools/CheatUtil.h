#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scenes/eScene.h"

namespace varnok {

class CoinBagPopup;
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
    /// Finishes the guide and the chain of progress missions, saves them, and enters the lobby again.
    static bool CheatSetClearGuide(UserData& user);
};

} // namespace varnok
