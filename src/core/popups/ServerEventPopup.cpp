/*
 * Shows server messages above the other popups and keeps failures down to a single notice.
 * ShowServerErrPopup either opens that notice, overwrites it with a graver failure or drops the
 * new one. Its OK button leads to RunErrorAction, which restarts, quits or closes the notice and
 * goes on. Notices built from a server result close themselves first and then run their callback.
 */
#include "core/popups/ServerEventPopup.h"

#include "base/Language.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "protocol/BackendReturnObject.h"

namespace varnok {
namespace {

/// The one notice of a failure, and what its OK does.
struct FailureNotice {
    // Weak, because the popup can go without its OK being pressed; the action counts only while
    // the popup is there.
    Weak<ServerEventPopup> popup;
    ServerErrorAction action = ServerErrorAction::DoNothing;
};

FailureNotice& ShownNotice() {
    static FailureNotice notice;
    return notice;
}

// Only DoNothing runs afterOk; Restart and Quit ignore it and leave the notice open.
void RunErrorAction(ServerErrorAction errorAction, const Action& afterOk) {
    switch (errorAction) {
    case ServerErrorAction::Restart:
        CSceneManager::Instance().RestartGame();
        break;
    case ServerErrorAction::Quit:
        Engine::Instance().Quit();
        break;
    case ServerErrorAction::DoNothing:
        Engine::Instance().SetTimeScale(1);
        if (ServerEventPopup* popup = ShownNotice().popup.Get()) {
            // Removes this very notice, wherever it stands in the server stack. The popup owns the
            // function now running, afterOk included, and can be closed here because it stays
            // usable until the end of the frame.
            CPopupManager::Instance().ClosePopup(*popup);
        }
        RunIfSet(afterOk);
        break;
    }
}

} // namespace

void ServerEventPopup::SetServerEventPopup(std::string_view serverEventExplain, Action action, bool isOnlyOkButton,
                                           std::string_view okButtonMent) {
    serverEventText.SetText(serverEventExplain);
    actOkButtonAction = std::move(action);
    okButton.SetText(okButtonMent);
    cafeButton.SetActive(CurrentLanguage() == LanguageState::Korean && !isOnlyOkButton);
}

void ServerEventPopup::SetServerEventPopup(const BackendReturnObject& result, Action callback) {
    SetClosingNotice(
        Format("[S_CODE: {0}][E_CODE: {1}] {2}", result.GetStatusCode(), result.GetErrorCode(), result.GetMessage()),
        std::move(callback));
}

void ServerEventPopup::SetClosingNotice(std::string_view text, Action callback) {
    const auto close = [callback = std::move(callback)] { CPopupManager::Instance().CloseServerPopup(callback); };
    SetServerEventPopup(text, close, true, CDataManager::GetStrDefTableLocale(BuiltinId::Ok));
}

void ServerEventPopup::OnClickOkButton() {
    if (actOkButtonAction) {
        // The button does not close the popup by itself, so the action has to.
        actOkButtonAction();
    }
}

void ServerEventPopup::OnClickCafe() {
    OpenAddress(CDataManager::GetStrDefTableLocale(BuiltinId::CommunityAddress));
}

void CGameUtils::ShowServerErrPopup(std::string_view message, ServerErrorAction errorAction, Action afterOk) {
    FailureNotice& shown = ShownNotice();
    // The order of the ServerErrorAction values is the order of gravity: an equal or lower failure
    // is dropped together with its afterOk, and the notice on screen keeps its text.
    if (shown.popup && errorAction <= shown.action) {
        return;
    }
    // A graver failure reuses the open popup, so its text and OK action replace the earlier ones.
    if (!shown.popup) {
        shown.popup = CPopupManager::Instance().OpenServerPopup();
    }
    shown.action = errorAction;
    shown.popup->SetServerEventPopup(
        message, [errorAction, afterOk = std::move(afterOk)] { RunErrorAction(errorAction, afterOk); }, true,
        CDataManager::GetStrDefTableLocale(BuiltinId::Ok));
    // Stops game time behind the notice, as its OK leads only to quitting.
    if (errorAction == ServerErrorAction::Quit) {
        Engine::Instance().SetTimeScale(0);
    }
}

std::optional<ServerErrorAction> CGameUtils::ShownServerErrAction() {
    const FailureNotice& shown = ShownNotice();
    return shown.popup ? std::optional(shown.action) : std::nullopt;
}

} // namespace varnok
