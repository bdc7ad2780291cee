#pragma once

#include <vector>

#include "engine/view/Widget.h"
#include "lobby/hero/CLobbyDirectionManager.h"
#include "lobby/overlay/Ui_Lobby_BottomViewer.h"
#include "lobby/overlay/Ui_Lobby_MiddleViewer.h"
#include "lobby/overlay/Ui_Lobby_TopViewer.h"
#include "rules/LobbyRefresh.h"
#include "widgets/ContentsLock.h"
#include "widgets/GameBasicCoins.h"
#include "widgets/GuideFingers.h"

namespace varnok {

/// All that the lobby shows: its scenery and hero, the three viewers, and the locks and fingers on their buttons.
/// Nothing here polls; features redraw it through LobbyRefresh.
class Ui_Lobby : public Widget {
public:
    using Widget::Widget;

    /// Once the player has a nickname. Until then there is only the scenery.
    void InitLobby();

    void UpdateGameBasicCoins();
    void UpdateLobbyInfo();
    void UpdateLobbyLevelUpState(eSkillLevelUpEventType skillLevelUpEventType, eSkillType skillType);
    void SetUiLockPanelOnOff(bool isOn);
    /// Redraws the locks and the fingers. Right after a claim, the hand hops from the card to the next button.
    void CheckContentsUnlock(bool isAfterCompleteClick);

protected:
    void OnCreated() override;

private:
    struct KeyedLock {
        std::string_view key;
        ContentsLock* contentsLock;
    };

    void BindLocks();
    void BindFingers();
    void FillSlots();
    void UpdateGuideFingers(const GuideMissionTable& step, bool isAfterCompleteClick);
    void HopTo(GuideFingers& finger);

    Node overlayRoot{this, "overlayRoot"};
    Node uiLockPanel{this, "uiLockPanel"};
    Child<Ui_Lobby_MiddleViewer> middleViewer{this, "middleViewer"};
    Child<Ui_Lobby_BottomViewer> bottomViewer{this, "bottomViewer"};
    Child<Ui_Lobby_TopViewer> topViewer{this, "topViewer"};
    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    Child<GuideFingers> completeGuideFingers{&*topViewer, "completeGuideFingers"};
    CLobbyDirectionManager& directionManager = Add<CLobbyDirectionManager>(Node(this, "heroField"));

    std::vector<KeyedLock> contentsLocks;
    std::vector<GuideFingers*> guideFingers;
};

} // namespace varnok
