/*
 * Decides from one stored preference per hint and the player's stage progress whether a hint is
 * due; dismissing writes 1 to that preference, which ends the hint for later battles too.
 */
#include "battle/overlay/BattleHints.h"

#include "data/CDataManager.h"
#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "state/UserData.h"

namespace varnok {

bool IsBattleHintDue(std::string_view preferenceKey) {
    constexpr int kFirstStageWithHints = 3;
    return Prefs().GetInt(preferenceKey) == 0 &&
           CDataManager::userData().stageData.normalPossibleStage >= kFirstStageWithHints;
}

void DismissBattleHint(std::string_view preferenceKey, const Node& hint) {
    Prefs().SetInt(preferenceKey, 1);
    hint.SetActive(false);
}

} // namespace varnok
