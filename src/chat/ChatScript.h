#pragma once

#include <string>
#include <string_view>

#include "chat/ChatItemContents.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The chat window's input line, which sends the player's own lines.
class ChatScript : public Widget {
public:
    /// In UTF-16 units, as the input line counts them.
    static constexpr int MaxMessageLength = 50;
    static constexpr int kPhraseTitleId = 12001;

    using Widget::Widget;

    /// Empty for a text that may not be sent; a long one is cut, never inside a character.
    static std::string CheckPossibleChat(std::string_view text);

    void OnSubmitPublicChat();
    void SendChat(std::string_view message);
    void SendChat(const ChatItemContents& contents, std::string_view toNickname, bool isWhisper);

    /// What the player has typed, a syllable still being composed included.
    std::string Text() const { return m_publicMessageInputField.Text(); }

protected:
    void OnCreated() override;

private:
    Input m_publicMessageInputField{this, "publicMessageInputField"};
    Button m_sendButton{this, "sendButton", [this] { OnSubmitPublicChat(); }};
};

} // namespace varnok
