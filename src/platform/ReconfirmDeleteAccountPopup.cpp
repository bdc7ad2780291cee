#include "platform/ReconfirmDeleteAccountPopup.h"

#include "base/Format.h"
#include "data/CDataManager.h"

namespace varnok {
namespace {

constexpr int kPhraseText = 213;
constexpr int kTypeThePhraseText = 371;

} // namespace

ReconfirmDeleteAccountPopup& ReconfirmDeleteAccountPopup::SetCallback(Action onOk, Action onCancel) {
    m_deleteNow = CDataManager::GetStrDefTableLocale(kPhraseText);
    SetReconfirmText(Format(CDataManager::GetStrDefTableLocale(kTypeThePhraseText), m_deleteNow), std::move(onOk),
                     std::move(onCancel));
    okButton.SetInteractable(false);
    inputField.OnChanged([this] { OnInputFieldChanged(); });
    inputField.OnSubmit([this] { OnInputFieldEndEdit(); });
    inputField.Focus();
    return *this;
}

} // namespace varnok
