#pragma once

#include "core/popups/CPopupBase.h"

namespace varnok {

/// A question with OK and Cancel. The chosen action runs once, after the popup has left its stack.
class ReconfirmTextPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `reconfirmContent` is rich text: pass whatever comes from outside through EscapeRichText.
    ReconfirmTextPopup& SetReconfirmText(std::string_view reconfirmContent, Action onOk, Action onCancel = {},
                                         bool isOnlyOkButton = false);
    ReconfirmTextPopup& SetButtonText(std::string_view okButtonText, std::string_view cancelButtonText);

    void OnClickOkButton();

    /// Cancel, and the back key.
    void OnClickClose() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

    Button okButton{this, "okButton", [this] { OnClickOkButton(); }};

private:
    void Answer(Action action);

    Label reconfirmText{this, "reconfirmText"};
    Button cancelButton{this, "cancelButton", [this] { OnClickClose(); }};

    Action actOkButtonAction;
    Action actCancelButtonAction;
};

} // namespace varnok
