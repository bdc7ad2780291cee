#pragma once

#include "battle/overlay/Ui_Game.h"
#include "engine/services/Preferences.h"
#include "rules/preferences/PreferenceKeys.h"
#include "tests/widgets/PlayerScreenTest.h"

namespace varnok {

/// The battle's interface with no battle behind it, so that a test decides each moment itself.
class OverlayTest : public PlayerScreenTest {
protected:
    /// Replaces the interface, as the next stage does.
    void ShowOverlay() {
        if (overlay) {
            overlay->Destroy();
            Step();
        }
        overlay = &Spawn<Ui_Game>(Node::Of(Layer::Scene));
        overlay->InitGameUi(status);
    }

    static BattleSelection& selection() { return BattleSelection::Instance(); }

    CharacterStatus status{.hp = 62'000, .mp = 2400, .forceSkillAddAttack = 1};
    Ui_Game* overlay = nullptr;
};

} // namespace varnok
