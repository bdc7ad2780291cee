#pragma once

#include <vector>

#include "chat/ChatInfo.h"
#include "chat/ChatItem.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The chat window's list of lines, oldest first. Beyond its size the oldest row is used again for the newest.
class ChatScroll : public Widget {
public:
    /// The list keeps one row more than this.
    static constexpr size_t MaxViewCount = 100;

    using Widget::Widget;

    /// Tells the hub first, so that the bars show the line, then adds the row.
    void PopulatePublicChat(const ChatItem& item);
    /// The same as `PopulatePublicChat`.
    void PopulateAll(const ChatItem& item) { PopulatePublicChat(item); }
    /// Adds the row; only the newest of a batch of earlier lines, number 0, reaches the bars.
    void PopulateRecentChat(const ChatItem& item, int recentChatIndex);
    void PopulateChat(const ChatItem& item);
    void UpdateChatBlockButtonState(ChatInfo& chatInfo);
    void RemoveAllPublicListViewItem();
    /// Takes out the rows of a player who has just been blocked.
    void RemoveLinesOf(const std::string& nickname);
    void ResetBlockButtons();
    void ResetLanguage();
    void ScrollToEnd();

    const std::vector<ChatInfo*>& Rows() const { return m_chatInfoItemList; }

private:
    List m_publicContent{this, "publicContent"};
    std::vector<ChatInfo*> m_chatInfoItemList;
    Weak<ChatInfo> m_currentClickedChatInfo;
    int m_chatCount = 0;
};

} // namespace varnok
