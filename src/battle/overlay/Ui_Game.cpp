/*
 * Connects the static slots for health, mana and stage progress to the two viewers, then sets both
 * up. The slots are filled first, so they already lead to the viewers when set-up begins.
 */
#include "battle/overlay/Ui_Game.h"

namespace varnok {

void Ui_Game::InitGameUi(const CharacterStatus& status) {
    actUpdateHpMpState.Set(*this, std::bind_front(&Ui_Game_TopViewer::UpdateHpMpState, &*topViewer));
    actUpdateMpStateDirection.Set(*this, std::bind_front(&Ui_Game_TopViewer::UpdateMpStateDirection, &*topViewer));
    actUpdateStageProgressState.Set(*this,
                                    std::bind_front(&Ui_Game_BottomViewer::UpdateStageProgressState, &*bottomViewer));
    topViewer->SetTopViewer(status);
    bottomViewer->SetBottomViewer();
}

} // namespace varnok
