#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat/ChannelController.h"
#include "chat/ChannelListManager.h"
#include "chat/ChatBlockUserController.h"
#include "chat/ChatItemContents.h"
#include "chat/ChatScript.h"
#include "chat/ChatScroll.h"
#include "core/scenes/eScene.h"
#include "engine/Routine.h"
#include "engine/chat/ChatClient.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The size in which the chat is shown.
enum class eChatCanvasState { None, Small, SimpleChat, FullChat };

/// The game's public chat, one for the whole run: the link to the chat service, the player's channel, the bars of
/// the lobby and the stages, and the chat window. It listens to the link itself.
class CChatManager : public Widget, public IChatClientListener {
public:
    static constexpr int MAX_USER_IN_CAHNNEL = 200;
    static constexpr float kFastJoinSeconds = 60;
    static constexpr std::string_view kRegion = "ASIA";
    static constexpr std::string_view kBlockListKey = "ChatBlockList";

    using Widget::Widget;
    ~CChatManager() override;

    static CChatManager* Instance() { return instance.Get(); }
    /// The hub, made in the present scene if there is none; it then stays for the run.
    static CChatManager& Create();

    // The link.
    void InitChatManager();
    bool ConnectChat();
    static bool IsChatConnect();
    static bool GetChatStatus();
    /// The chat service's application id, from the settings asset that the address settings name.
    static std::string LoadChatSettings();
    /// The socket of the chat web address: "http://host:port/chat/" has "ws://host:port/chat/socket".
    static std::string SocketAddress(std::string_view webAddress);

    // Channels.
    static void GetChannelList(std::function<void(bool isSuccess, const ChatChannelData* data)> onGetChannelList);
    bool JoinChannel(const ChannelNodeInfo& channelNode);
    void LeaveCurrentChannel();
    void OnClickFastJoin(bool isInit);
    static std::string GetChannelName(int channelIndex);
    /// The channel's name before its number is put in.
    static std::string GetChannelNameFormat();
    void OnChannelEvent(int channelIndex);
    void SetChannelText();

    // Lines.
    void SendChat(std::string_view message);
    void SendChat(std::string_view toNickname, std::string_view message);
    void OnChatEvent(const ChatItemContents& contents);
    void SetChatText();
    void SetRankText(bool isAnnounce, int rank);
    static std::string RankLabel(bool isAnnounce, int rank);

    // The view.
    void OnClickOpenChatPopup(bool isOpen);
    eChatCanvasState chatCanvasState() const { return m_chatCanvasState; }
    void SetChatCanvasState(eChatCanvasState state);
    void OnChangeChatCanvasState();
    void SetCamera(eScene scene);
    void SetLayerLock(bool isLock);
    void SetBurnInSmallChatOnOff(bool isOn);
    void ResetScrollBar();
    void ResetLanguage();
    void SetLocalization();
    static void ShowModal(std::string_view text);

    // The block list, kept on the device: a blocked player's lines are dropped as they arrive.
    static void BlockUser(const std::string& nickname);
    static void UnBlockUser(const std::string& nickname, const Action& callback);
    static std::vector<std::string> GetBlockUserList();
    static bool IsUserBlocked(const std::string& nickname);

    // The link's listener.
    void DebugReturn(const std::string& message) override;
    void OnDisconnected() override;
    void OnConnected() override;
    void OnChatStateChange(ChatState) override {}
    void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                       const std::vector<std::string>& messages) override;
    void OnPrivateMessage(const std::string&, const std::string&) override {}
    void OnSubscribed(const std::string&, bool) override {}
    void OnUnsubscribed(const std::string&) override {}
    void OnStatusUpdate(const std::string&, int) override {}
    void OnUserSubscribed(const std::string&, const std::string&) override {}
    void OnUserUnsubscribed(const std::string&, const std::string&) override {}

    ChatScroll& Scroll() { return *m_currentChatScroll; }
    ChatClient* Client() { return m_chatClient.get(); }

    std::optional<ChannelNodeInfo> currentChannelNodeInfo;
    ChannelListManager m_channelListManager;
    /// Earlier lines asked for on joining a channel; -1 for all that the channel keeps.
    int m_messagesFromHistory = -1;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline Weak<CChatManager> instance;

    Routine Reconnect(float delay);
    void FillSlots();
    void DropClient();

    Label m_chatText{this, "chatText"};
    Label m_rankText{this, "rankText"};
    Label m_smallChatText{this, "smallChatText"};
    Label m_smallRankText{this, "smallRankText"};
    Node m_smallChatRoot{this, "smallChatRoot"};
    Node m_chatRoot{this, "chatRoot"};
    Node m_simpleChatRoot{this, "simpleChatRoot"};
    Label m_currentChannelText{this, "currentChannelText"};
    Button m_openButton{this, "openChatButton", [this] { OnClickOpenChatPopup(true); }};
    Button m_smallOpenButton{this, "smallOpenChatButton", [this] { OnClickOpenChatPopup(true); }};
    Button m_closeButton{this, "closeButton", [this] { OnClickOpenChatPopup(false); }};
    Child<ChatScript> m_chatScript{this, "chatScript"};
    Child<ChatScroll> m_currentChatScroll{this, "chatScroll"};
    Child<ChannelController> m_channelController{this, "channelController"};
    Child<ChatBlockUserController> m_blockUserController{this, "blockUserController"};

    eChatCanvasState m_chatCanvasState = eChatCanvasState::None;
    eScene m_scene = eScene::None;
    std::optional<ChatItemContents> m_lastContents;
    int m_channelIndex = 0;
    /// The chat service's application id, loaded at each connection.
    std::string m_chatSettings;
    std::unique_ptr<ChatClient> m_chatClient;
    double m_fastJoinTime = -kFastJoinSeconds;
    bool m_isLayerLocked = false;
    RoutineHandle m_reconnect;
};

} // namespace varnok
