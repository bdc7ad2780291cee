/*
 * Asks a question and hands the answer to one of two stored actions. Both buttons and the back key
 * end in Answer, which disarms the popup, closes it and only then runs the chosen action, so a
 * popup opened by that action is not stacked over this one.
 */
#include "core/popups/ReconfirmTextPopup.h"

#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {
namespace {} // namespace

ReconfirmTextPopup& ReconfirmTextPopup::SetReconfirmText(std::string_view reconfirmContent, Action onOk,
                                                         Action onCancel, bool isOnlyOkButton) {
    // Before the charts have loaded only the retry question is asked, and that names its own buttons.
    if (CDataManager::dicStringExTable.Contains(TextId::Ok)) {
        // Resets both labels, so a caller with its own names must call SetButtonText after
        // SetReconfirmText.
        SetButtonText(CDataManager::GetStrExTableLocale(TextId::Ok), CDataManager::GetStrExTableLocale(TextId::Cancel));
    }
    reconfirmText.SetRichText(reconfirmContent);
    actOkButtonAction = std::move(onOk);
    actCancelButtonAction = std::move(onCancel);
    okButton.SetInteractable(true);
    cancelButton.SetInteractable(true);
    // Hides the button only; the back key still runs onCancel.
    cancelButton.SetActive(!isOnlyOkButton);
    return *this;
}

ReconfirmTextPopup& ReconfirmTextPopup::SetButtonText(std::string_view okButtonText,
                                                      std::string_view cancelButtonText) {
    okButton.SetText(okButtonText);
    cancelButton.SetText(cancelButtonText);
    return *this;
}

void ReconfirmTextPopup::OnClickOkButton() {
    Answer(std::move(actOkButtonAction));
}

void ReconfirmTextPopup::OnClickClose() {
    Answer(std::move(actCancelButtonAction));
}

void ReconfirmTextPopup::Answer(Action action) {
    // The chosen action is already moved into the parameter, so clearing both members loses
    // nothing and leaves a second answer with no action to run.
    actOkButtonAction = actCancelButtonAction = nullptr;
    okButton.SetInteractable(false);
    cancelButton.SetInteractable(false);
    // Named with its class, because the virtual call would come back to Answer through the
    // override.
    CPopupBase::OnClickClose();
    if (action) {
        action();
    }
}

} // namespace varnok
