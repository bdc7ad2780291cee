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

void RunErrorAction(ServerErrorAction errorAction) {
    switch (errorAction) {
    case ServerErrorAction::Restart:
        CSceneManager::Instance().RestartGame();
        break;
    case ServerErrorAction::Quit:
        Engine::Instance().Quit();
        break;
    case ServerErrorAction::DoNothing:
        Engine::Instance().SetTimeScale(1);
        CPopupManager::Instance().CloseServerPopup();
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
        actOkButtonAction();
    }
}

void ServerEventPopup::OnClickCafe() {
    OpenAddress(CDataManager::GetStrDefTableLocale(BuiltinId::CommunityAddress));
}

void CGameUtils::ShowServerErrPopup(std::string_view message, ServerErrorAction errorAction) {
    CPopupManager::Instance().OpenServerPopup().SetServerEventPopup(
        message, [errorAction] { RunErrorAction(errorAction); }, true,
        CDataManager::GetStrDefTableLocale(BuiltinId::Ok));
    if (errorAction == ServerErrorAction::Quit) {
        Engine::Instance().SetTimeScale(0);
    }
}

} // namespace varnok
