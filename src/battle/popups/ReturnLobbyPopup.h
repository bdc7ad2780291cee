#pragma once

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"

namespace varnok {

/// The battle's menu: go on, start again, or give up and return to the lobby. Time stands still while it is open.
class ReturnLobbyPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// Halts the stage's battle for good.
    static inline Slot<void()> actStopGame;

    void OnClickReturnLobby();
    void OnClickRestart();
    void OnClickClose() override;

protected:
    void OnCreated() override;

private:
    void LeaveBattle();

    Button returnLobbyButton{this, "returnLobbyButton", [this] { OnClickReturnLobby(); }};
    Button restartButton{this, "restartButton", [this] { OnClickRestart(); }};
    Button resumeButton{this, "resumeButton", [this] { OnClickClose(); }};
};

} // namespace varnok
