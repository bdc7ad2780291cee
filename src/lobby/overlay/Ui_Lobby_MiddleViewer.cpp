#include "lobby/overlay/Ui_Lobby_MiddleViewer.h"

#include "core/CSpriteManager.h"

namespace varnok {

void Ui_Lobby_MiddleViewer::SetMiddleViewer() {
    varnokTitleImage.SetSprite(CSpriteManager::GetVarnokTitleSprites("VarnokTitle_Name_1021"));
}

void Ui_Lobby_MiddleViewer::UpdateMiddleViewer(eSkillLevelUpEventType /*skillLevelUpEventType*/, eSkillType) {}

void Ui_Lobby_MiddleViewer::OnClickForceCenter() {
    Entrance::kForce.Enter();
}

void Ui_Lobby_MiddleViewer::OnClikBuffCenter() {
    Entrance::kBuff.Enter();
}

} // namespace varnok
