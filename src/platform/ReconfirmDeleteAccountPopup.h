#pragma once

#include <string>

#include "core/popups/ReconfirmTextPopup.h"

namespace varnok {

/// The last question before an account is deleted: OK works only once the player has typed a phrase.
class ReconfirmDeleteAccountPopup : public ReconfirmTextPopup {
public:
    using ReconfirmTextPopup::ReconfirmTextPopup;

    ReconfirmDeleteAccountPopup& SetCallback(Action onOk, Action onCancel = {});

    void OnInputFieldChanged() { okButton.SetInteractable(inputField.Text() == m_deleteNow); }
    void OnInputFieldEndEdit() { OnInputFieldChanged(); }

private:
    Input inputField{this, "inputField"};
    std::string m_deleteNow;
};

} // namespace varnok
