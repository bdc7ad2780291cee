/*
 * Checks the name that a new player typed, asks the server to create it, and then stores it and
 * lets the lobby go on. A name with a fault is answered with a toast and is not sent. The keyboard
 * is taken by a routine that runs beside this and waits for the popup to be on top.
 */
#include "chat/NicknamePopup.h"

#include "core/CSoundManager.h"
#include "core/ChatSlots.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "net/Backend.h"
#include "platform/CCorvexManager.h"
#include "protocol/Nickname.h"

namespace varnok {
namespace {

std::vector<std::string> ForbiddenWords() {
    std::vector<std::string> words;
    for (const auto& [id, row] : CDataManager::dicForbiddenNicknameTable) {
        words.push_back(row.forbiddenWord);
    }
    return words;
}

int NoticeFor(NicknameFault fault) {
    switch (fault) {
    case NicknameFault::Empty:
        return TextId::NicknameEmpty;
    case NicknameFault::HasSpace:
        return TextId::NicknameHasSpace;
    case NicknameFault::TooLong:
        return TextId::NicknameTooLong;
    case NicknameFault::BadCharacter:
    case NicknameFault::ForbiddenWord:
        // Both fall through to the general notice below, which does not tell the player which of
        // the two it was.
        break;
    }
    return TextId::NicknameNotAllowed;
}

} // namespace

void NicknamePopup::SetNicknamePopup(Action onNamed) {
    actLobbyDirection = std::move(onNamed);
    inputField.OnSubmit([this] { OnClickDuplicateNickname(); });
    Start(TakeKeyboard());
}

void NicknamePopup::OnClickDuplicateNickname() {
    const std::string name = inputField.Text();
    if (const std::optional<NicknameFault> fault = FindNicknameFault(name, ForbiddenWords())) {
        ShowToast(CDataManager::GetStrExTableLocale(NoticeFor(*fault)));
        // A name that is too long stays in the field to be shortened; after any other fault the
        // player starts afresh.
        if (fault != NicknameFault::TooLong) {
            inputField.SetText("");
        }
        return;
    }
    PlaySound(eSound::Common_Normal_Touch);
    // The name is captured by value, because the field's text can change before the reply comes.
    Backend::BMember.CreateNickname(name,
                                    WhileAlive([this, name](const BackendReturnObject&) { OnNicknameCreated(name); }));
}

// The opening story is about to be laid over it, and keys pressed meanwhile are no part of the name.
Routine NicknamePopup::TakeKeyboard() {
    const auto isOnTop = [this] { return CPopupManager::Instance().GetPopup() == this; };
    // The frame's pause lets a popup opened right after this one take the top first; without it
    // the check below could pass too early.
    co_await NextFrame();
    co_await Until(isOnTop);
    inputField.Focus();
}

void NicknamePopup::OnNicknameCreated(const std::string& name) {
    // The name is stored before the lobby's set-up runs. The set-up comes before `CloseThis`, and
    // what follows that call uses no member of the popup.
    CDataManager::SetNickName(name);
    actInitLobby(name);
    CloseThis(actLobbyDirection);
    ChatSlots::actFastJoin(true);
    CCorvexManager::SendAnalyticsEvent(CCorvexManager::AnalyticsEvent::Account_Creation);
    ShowToast(CDataManager::GetStrExTableLocale(TextId::NicknameSet));
}

} // namespace varnok
