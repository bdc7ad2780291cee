/*
 * Shows one channel as a row and turns a click on it into a join through the hub. Filling the row
 * also stores the crowding band, which later decides whether the click is refused.
 */
#include "chat/ChannelInfo.h"

#include "chat/CChatManager.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"

namespace varnok {

std::string ChannelInfo::BandLabel(eChatChannelState state) {
    // Indexed by the enum's value, so the order must follow eChatChannelState.
    static constexpr int kLabels[] = {TextId::ChannelVeryChaotic, TextId::ChannelChaotic, TextId::ChannelNormal,
                                      TextId::ChannelSmoothness, TextId::ChannelVerySmoothness};
    return CDataManager::GetStrExTableLocale(kLabels[static_cast<int>(state)]);
}

void ChannelInfo::SetChannelInfo(const ChannelNodeInfo& channelInfo) {
    m_channelinfo = channelInfo;
    m_channelNameText.SetText(CChatManager::GetChannelName(channelInfo.channelId));
    m_chatChannelState = GetChatChannelState(channelInfo.user_count, CChatManager::MAX_USER_IN_CAHNNEL);
    m_channelPopulationText.SetText(BandLabel(m_chatChannelState));
    // The template colours the band: red for the two busiest, yellow, then green.
    m_channelPopulationText.SetNumber("band", static_cast<int>(m_chatChannelState));
}

void ChannelInfo::OnClickChannel() {
    // With 190 of 200 members the ratio is 0.95, the busiest band, and the click is refused; a
    // player whose nickname is still empty is let through.
    if (m_chatChannelState == eChatChannelState::VeryChaotic && !CDataManager::nickName().empty()) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::ChannelTooCrowded));
        return;
    }
    CChatManager* hub = CChatManager::Instance();
    if (!hub) {
        return;
    }
    // Clicking the channel the player is already in does nothing.
    const std::optional<ChannelNodeInfo>& current = hub->currentChannelNodeInfo;
    if (current && current->channelId == m_channelinfo.channelId) {
        return;
    }
    hub->JoinChannel(m_channelinfo);
}

} // namespace varnok
