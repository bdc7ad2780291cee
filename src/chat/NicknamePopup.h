#pragma once

#include <string>

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"

namespace varnok {

/// Asks a new player for his name. It stays until the server has accepted one.
class NicknamePopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `onNamed` runs after the popup has left its stack, so that what it opens stays open.
    void SetNicknamePopup(Action onNamed);

    void OnClickDuplicateNickname();

    bool IsIgnoreBackButton() const override { return true; }

    /// The lobby's set-up, which has waited for the name.
    static inline Slot<void(const std::string& nickName)> actInitLobby;

private:
    Routine TakeKeyboard();
    void OnNicknameCreated(const std::string& name);

    Input inputField{this, "inputField"};
    Button okButton{this, "okButton", [this] { OnClickDuplicateNickname(); }};

    Action actLobbyDirection;
};

} // namespace varnok
