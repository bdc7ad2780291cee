#pragma once

#include <string_view>

#include "core/popups/CPopupBase.h"

namespace varnok {

/// The choice between the game's four languages. Choosing rebuilds the scene, and this popup goes with it.
class SelectLanguagePopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetPopup();
    void SetButton();
    void OnClickSelectLanguage(std::string_view lang);

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }
};

} // namespace varnok
