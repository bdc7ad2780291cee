/*
 * Prepares the popup in which the player must type a phrase before OK can be pressed.
 */
#include "platform/ReconfirmDeleteAccountPopup.h"

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {
namespace {} // namespace

ReconfirmDeleteAccountPopup& ReconfirmDeleteAccountPopup::SetCallback(Action onOk, Action onCancel) {
    // Kept as a member because each input event compares the typed text with this same localized
    // phrase.
    m_deleteNow = CDataManager::GetStrDefTableLocale(BuiltinId::DeletePhrase);
    SetReconfirmText(Format(CDataManager::GetStrDefTableLocale(BuiltinId::TypeThePhrase), m_deleteNow), std::move(onOk),
                     std::move(onCancel));
    // OK starts disabled, since no input event has run the comparison yet.
    okButton.SetInteractable(false);
    inputField.OnChanged([this] { OnInputFieldChanged(); });
    inputField.OnSubmit([this] { OnInputFieldEndEdit(); });
    inputField.Focus();
    return *this;
}

} // namespace varnok
