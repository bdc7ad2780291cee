#include "chat/ChannelController.h"

#include "chat/CChatManager.h"

namespace varnok {

void ChannelController::OpenChannelList() {
    m_isOpen = !m_isOpen;
    if (!m_isOpen) {
        m_channelListRoot.SetActive(false);
        return;
    }
    CChatManager* hub = CChatManager::Instance();
    if (!hub) {
        return;
    }
    hub->channelListManager.SearchChannel(false, false, [panel = Weak<ChannelController>(this)](const auto& channels) {
        if (panel) {
            panel->m_liChannel = channels;
            panel->ResetChannelList();
            panel->m_channelListRoot.SetActive(true);
        }
    });
}

void ChannelController::OnClickFastJoin() {
    if (CChatManager* hub = CChatManager::Instance()) {
        hub->OnClickFastJoin(false);
    }
}

void ChannelController::ResetChannelList() {
    while (m_liChannelInfoUIs.size() < m_liChannel.size()) {
        m_liChannelInfoUIs.push_back(&Spawn<ChannelInfo>(m_channelRoot.Content()));
    }
    for (size_t i = 0; i < m_liChannelInfoUIs.size(); ++i) {
        const bool isShown = i < m_liChannel.size();
        m_liChannelInfoUIs[i]->SetActive(isShown);
        if (isShown) {
            m_liChannelInfoUIs[i]->SetChannelInfo(m_liChannel[i]);
        }
    }
}

void ChannelController::ResetChannelButtons() {
    for (ChannelInfo* row : m_liChannelInfoUIs) {
        row->SetActive(false);
    }
}

void ChannelController::UpdateOffChannelList() {
    m_channelListRoot.SetActive(false);
    m_isOpen = false;
}

} // namespace varnok
