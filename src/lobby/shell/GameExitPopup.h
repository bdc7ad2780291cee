#pragma once

#include "core/popups/CPopupBase.h"

namespace varnok {

/// Asks whether to leave the game. Quitting is what stamps the offline reward's start (see CApplicationManager).
class GameExitPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    static void OnClickOkButton();
    static void OnClickNaveCafe();
    static void OnClickReview();
    static void OnClickMoreGamesButton();

protected:
    void OnCreated() override;
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    Button okButton{this, "okButton", OnClickOkButton};
    Button cancelButton{this, "cancelButton", [this] { OnClickClose(); }};
    Node m_cafeText{this, "cafeText"};
    Button m_cafeButton{this, "cafeButton", OnClickNaveCafe};
    Button m_reviewButton{this, "reviewButton", OnClickReview};
    Button m_moreGamesButton{this, "moreGamesButton", OnClickMoreGamesButton};
};

} // namespace varnok
