#pragma once

#include "chat/ChatItemContents.h"
#include "engine/view/Widget.h"

namespace varnok {

/// One row of the chat's list: the sender's costume, rank, level, name and title, and the line.
class ChatInfo : public Widget {
public:
    using Widget::Widget;

    void SetChatInfo(ChatItemContents contents, std::function<void(ChatInfo&)> actBlockButtonRefresh);
    void ResetLanguage();
    void ResetVarnokTitle();
    void SetBlockState(bool isBlockText);
    void CloseBlockButton();

    const ChatItemContents& Contents() const { return m_contents; }

private:
    void OnClickProfile();
    void OnClickUserBlock();

    Picture m_costumeImage{this, "costumeImage"};
    Node m_levelRoot{this, "levelRoot"};
    Label m_levelText{this, "levelText"};
    Label m_rankText{this, "rankText"};
    Label m_nickNameText{this, "nickNameText"};
    Picture m_varnokTitleImage{this, "varnokTitleImage"};
    Label m_chatContent{this, "chatContent"};
    Node m_contentBgSize{this, "contentBg"};
    Button m_profileButton{this, "profileButton", [this] { OnClickProfile(); }};
    Button m_blockButton{this, "blockButton", [this] { OnClickUserBlock(); }};

    /// The look's mana blue for announcements, its ink on paper for players.
    Color m_announceChatColor = Color::Rgb(0x3A82D8);
    Color m_normalChatColor = Color::Rgb(0x33231C);
    std::function<void(ChatInfo&)> m_actBlockButtonRefresh;
    ChatItemContents m_contents;
};

} // namespace varnok
