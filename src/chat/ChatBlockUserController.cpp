/*
 * Shows the blocked players as a list of reused rows. Opening the panel reads the names from the
 * hub, grows the rows to match and then fills them, in that order, because filling goes over the
 * existing rows only.
 */
#include "chat/ChatBlockUserController.h"

#include "chat/CChatManager.h"

namespace varnok {

void ChatBlockUserController::OnClickBlockListButton(bool isOpen) {
    m_blockListPanel.SetActive(isOpen);
    if (isOpen) {
        SetChatBlockUserController();
    }
}

void ChatBlockUserController::SetChatBlockUserController() {
    m_blockList = CChatManager::GetBlockUserList();
    CreatetBlockList(m_blockList.size());
    ResetBlockListView();
}

void ChatBlockUserController::CreatetBlockList(size_t count) {
    while (m_liBlockUserInfos.size() < count) {
        m_liBlockUserInfos.push_back(&Spawn<BlockUserInfo>(m_blockListRoot.Content()));
    }
}

void ChatBlockUserController::ResetBlockListView() {
    for (size_t i = 0; i < m_liBlockUserInfos.size(); ++i) {
        const bool isShown = i < m_blockList.size();
        m_liBlockUserInfos[i]->SetActive(isShown);
        if (isShown) {
            // When a row runs this callback, the names are read again and the empty notice
            // follows; the other rows are not laid out anew.
            m_liBlockUserInfos[i]->SetBlockUserInfo(m_blockList[i], [this] {
                m_blockList = CChatManager::GetBlockUserList();
                m_emptyText.SetActive(m_blockList.empty());
            });
        }
    }
    m_emptyText.SetActive(m_blockList.empty());
}

} // namespace varnok
