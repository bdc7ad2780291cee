/*
 * Toggles the channel panel and fills it with a fetched list. Opening only starts the fetch
 * through the hub; when the answer comes, it is kept here, laid out as rows and then shown.
 * Closing needs no answer and hides the panel at once.
 */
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
    // The answer can come after this panel is gone, so the callback holds it weakly and tests it
    // before touching a member. With both flags false, a channel is joined only when the player is
    // in none.
    hub->m_channelListManager.SearchChannel(false, false,
                                            [panel = Weak<ChannelController>(this)](const auto& channels) {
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
    m_channelRoot->PopulateChannel(m_liChannel);
}

void ChannelController::ResetChannelButtons() {
    m_channelRoot->HideRows();
}

void ChannelController::UpdateOffChannelList() {
    m_channelListRoot.SetActive(false);
    m_isOpen = false;
}

} // namespace varnok
