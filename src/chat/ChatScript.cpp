/*
 * Takes the player's typed line, checks and cuts it, and hands it to the chat hub as JSON. A
 * submit runs in a fixed order: the cut, the title check on the whole typed text, then the send.
 * The send can still end early, when chat is off, the text does not fit or there is no hub.
 */
#include "chat/ChatScript.h"

#include "base/Text.h"
#include "chat/CChatManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "state/UserData.h"

namespace varnok {
namespace {

/// Typing the secret phrase of the chat opens its title, once.
void OpenPhraseTitle(UserData& user, std::string_view typed) {
    VarnokTitleData* title = user.dicVarnokTitleDatas.Find(ChatScript::kPhraseTitleId);
    const std::string& phrase = CDataManager::GetStrExTableLocale(TextId::ChatSecretPhrase);
    if (!title || title->isOpen || phrase.empty() || !Contains(typed, phrase)) {
        return;
    }
    title->isOpen = true;
    title->isFirstGain = true;
    user.SetVarnokTitleData(true);
}

} // namespace

void ChatScript::OnCreated() {
    m_publicMessageInputField.OnSubmit([this] { OnSubmitPublicChat(); });
}

std::string ChatScript::CheckPossibleChat(std::string_view text) {
    if (text.empty() || text.front() == ' ') {
        return {};
    }
    // A character that straddles the limit is left out whole, so a cut text can have 49 units
    // instead of 50.
    return Utf16Length(text) > MaxMessageLength ? Utf16Prefix(text, MaxMessageLength) : std::string(text);
}

void ChatScript::OnSubmitPublicChat() {
    const std::string typed = m_publicMessageInputField.Text();
    const std::string message = CheckPossibleChat(typed);
    if (message.empty()) {
        m_publicMessageInputField.SetText("");
        return;
    }
    // The phrase is looked for in the uncut text and before the chat status is asked, so it counts
    // beyond unit 50 and while chat is off.
    OpenPhraseTitle(CDataManager::userData(), typed);
    SendChat(message);
}

void ChatScript::SendChat(std::string_view message) {
    // Leaving here keeps the typed text in the field, since only the other overload clears it.
    if (!CChatManager::GetChatStatus()) {
        return;
    }
    SendChat(ChatItemContents(message, CDataManager::userData()), {}, false);
}

void ChatScript::SendChat(const ChatItemContents& contents, std::string_view toNickname, bool /*isWhisper*/) {
    m_publicMessageInputField.SetText("");
    if (contents.msg.empty() || Utf16Length(contents.msg) > MaxMessageLength) {
        return;
    }
    CChatManager* hub = CChatManager::Instance();
    if (!hub) {
        return;
    }
    if (toNickname.empty()) {
        hub->SendChat(contents.ToString());
    } else {
        hub->SendChat(toNickname, contents.ToString());
    }
}

} // namespace varnok
