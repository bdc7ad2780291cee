/*
 * Fills one row of the block list and unblocks its player.
 */
#include "chat/BlockUserInfo.h"

#include "chat/CChatManager.h"

namespace varnok {

void BlockUserInfo::SetBlockUserInfo(std::string nickName, Action actUpdateBlockList) {
    m_nickName = std::move(nickName);
    m_actUpdateBlockList = std::move(actUpdateBlockList);
    m_blockUserNickNameText.SetText(m_nickName);
}

void BlockUserInfo::OnClickUnBlock() {
    // The row may be gone when the callback runs, hence the weak handle. Hiding comes first, then
    // the panel is told.
    CChatManager::UnBlockUser(m_nickName, [row = Weak<BlockUserInfo>(this)] {
        if (row) {
            row->SetActive(false);
            if (row->m_actUpdateBlockList) {
                row->m_actUpdateBlockList();
            }
        }
    });
}

} // namespace varnok
