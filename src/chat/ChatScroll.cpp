/*
 * Keeps the rows of the public chat in a vector, oldest first, in the same order as the rows in
 * the scroll content. Live and earlier lines both end in `PopulateChat` and differ in when, and
 * whether, the hub hears of them. The vector holds bare pointers, so whatever destroys a row must
 * also take it out of the vector.
 */
#include "chat/ChatScroll.h"

#include <fmt/format.h>

#include "chat/CChatManager.h"

namespace varnok {

void ChatScroll::PopulatePublicChat(const ChatItem& item) {
    if (!item.detailContents) {
        return;
    }
    if (CChatManager* hub = CChatManager::Instance()) {
        hub->OnChatEvent(*item.detailContents);
    }
    PopulateChat(item);
}

void ChatScroll::PopulateRecentChat(const ChatItem& item, int recentChatIndex) {
    PopulateChat(item);
    CChatManager* hub = CChatManager::Instance();
    if (hub && item.detailContents && recentChatIndex == 0) {
        hub->OnChatEvent(*item.detailContents);
    }
}

void ChatScroll::PopulateChat(const ChatItem& item) {
    if (!m_publicContent || !item.detailContents) {
        return;
    }
    ChatInfo* row = nullptr;
    // The size is tested before the push: with 100 rows a new one is still spawned, and with 101
    // the front row is reused.
    if (m_chatInfoItemList.size() > MaxViewCount) {
        row = m_chatInfoItemList.front();
        m_chatInfoItemList.erase(m_chatInfoItemList.begin());
        // The row moves to the end on screen as it does in the vector; without this the newest
        // line would appear at the top.
        row->Root().SetAsLastSibling();
    } else {
        row = &Spawn<ChatInfo>(m_publicContent.Content());
    }
    m_chatInfoItemList.push_back(row);
    ++m_chatCount;
    // The count goes on after the list is emptied, so a later row never repeats an earlier number.
    row->SetName(fmt::format("ChatInfo_{:04}", m_chatCount));
    row->SetChatInfo(*item.detailContents, [this](ChatInfo& clicked) { UpdateChatBlockButtonState(clicked); });
    ScrollToEnd();
}

void ChatScroll::UpdateChatBlockButtonState(ChatInfo& chatInfo) {
    m_currentClickedChatInfo = &chatInfo;
    for (ChatInfo* row : m_chatInfoItemList) {
        if (row != &chatInfo) {
            row->CloseBlockButton();
        }
    }
}

void ChatScroll::RemoveAllPublicListViewItem() {
    m_publicContent.Clear();
    m_chatInfoItemList.clear();
}

void ChatScroll::RemoveLinesOf(const std::string& nickname) {
    std::erase_if(m_chatInfoItemList, [&](ChatInfo* row) {
        // An announcement stays even if its name matches, since it was not written by the blocked
        // player.
        const bool isTheirs = !row->Contents().isAnnounce() && row->Contents().nickname() == nickname;
        if (isTheirs) {
            row->Destroy();
        }
        return isTheirs;
    });
}

void ChatScroll::ResetBlockButtons() {
    for (ChatInfo* row : m_chatInfoItemList) {
        row->CloseBlockButton();
    }
}

void ChatScroll::ResetLanguage() {
    for (ChatInfo* row : m_chatInfoItemList) {
        row->ResetLanguage();
    }
}

void ChatScroll::ScrollToEnd() {
    m_publicContent.SetScrollFraction(1);
}

} // namespace varnok
