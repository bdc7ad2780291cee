/*
 * Runs the chat: it links to the server, joins a channel, passes lines to the window and the small
 * bars, and keeps the block list. ConnectChat makes the client, OnFrame drives it, and OnConnected
 * starts the search for a channel; JoinChannel then records the channel that SendChat writes to.
 * What is on screen follows from the canvas state, the scene, the layer lock, the link and the
 * last line together, and OnChangeChatCanvasState weighs them. The block list lives in the
 * preferences, so it works without a hub.
 */
#include "chat/CChatManager.h"

#include <chrono>
#include <fstream>

#include "base/Format.h"
#include "base/Json.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "chat/ChatItem.h"
#include "core/ChatSlots.h"
#include "core/define/Names.h"
#include "core/popups/CommonTextPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Preferences.h"
#include "platform/CApplicationManager.h"
#include "platform/ChatAddressSettings.h"
#include "state/BattleSelection.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kAppVersion = "2.0.0";
constexpr std::string_view kNewcomerAppVersion = "2.0.0_new";
constexpr std::string_view kDefaultAppId = "varnok";
constexpr float kReconnectSeconds = 1;
/// The channel list is asked for without a time-out.
constexpr HttpClient::Timeout kNoTimeout{0};

// The static object outlives each call, so the returned reference stays valid.
const ChatChannelCreationOptions& channelCreationOptions() {
    static const ChatChannelCreationOptions options{.publishSubscribers = true, .maxSubscribers = 0};
    return options;
}

// Newcomers link under a version string of their own.
std::string AppVersion() {
    return std::string(CDataManager::isNewbie() ? kNewcomerAppVersion : kAppVersion);
}

bool IsStageScene(eScene scene) {
    return scene == eScene::StageScene || scene == eScene::RaidScene;
}

/// The ticks of .NET-style clocks: 100 ns since the start of year 1.
int64_t NowTicks() {
    // The 719,162 days from year 1 to 1970, at 864,000,000,000 ticks a day. Nanoseconds divided by
    // 100 give ticks, so both parts of the sum have the same unit.
    constexpr int64_t kTicksToUnixEpoch = 621'355'968'000'000'000;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kTicksToUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

} // namespace

// The client has this hub as its listener, so it is disconnected and released before the hub's
// members go.
CChatManager::~CChatManager() {
    DropClient();
}

// A second call returns the hub that is already there. A new one is given the present scene by
// hand, because sceneChanged only tells it of later ones.
CChatManager& CChatManager::Create() {
    if (CChatManager* hub = Instance()) {
        return *hub;
    }
    CChatManager& hub = Spawn<CChatManager>(Node::Of(Layer::Chat));
    hub.SetCamera(CSceneManager::eNowScene());
    return hub;
}

void CChatManager::OnCreated() {
    instance = this;
    KeepAcrossScenes();
    FillSlots();
    Engine& engine = Engine::Instance();
    engine.sceneChanged.Add(*this, [this] { SetCamera(CSceneManager::eNowScene()); });
    // Coming back to the game renews a link that was lost meanwhile. It never makes the first one:
    // without a client, nothing happens here.
    engine.focusChanged.Add(*this, [this](bool hasFocus) {
        if (hasFocus && CDataManager::HasUserData() && m_chatClient &&
            m_chatClient->State() == ChatState::Disconnected) {
            ConnectChat();
        }
    });
    engine.quitting.Add(*this, [this] { DropClient(); });
    // All three views start hidden. OnChatEvent finds them so at the first line and works out
    // which one to show.
    m_simpleChatRoot.SetActive(false);
    m_smallChatRoot.SetActive(false);
    m_chatRoot.SetActive(false);
    SetLocalization();
}

void CChatManager::FillSlots() {
    ChatSlots::actFastJoin.Set(*this, [this](bool isInit) { OnClickFastJoin(isInit); });
    ChatSlots::actResetLanguage.Set(*this, [this] { ResetLanguage(); });
    ChatSlots::actSetLayerLock.Set(*this, [this](bool isLock) { SetLayerLock(isLock); });
    // The answer tells the caller whether there was a full chat to close. The state alone is not
    // enough: it can be FullChat while dark mode or the layer lock hides the window, so the root
    // is checked as well.
    ChatSlots::actCloseFullChat.Set(*this, [this] {
        if (m_chatCanvasState != eChatCanvasState::FullChat || !m_chatRoot.IsActiveSelf()) {
            return false;
        }
        OnClickOpenChatPopup(false);
        return true;
    });
    ChatSlots::actSetBurnInSmallChatOnOff.Set(*this, [this](bool isOn) { SetBurnInSmallChatOnOff(isOn); });
}

// A waiting reconnect is stopped first, or it would make a new client right after this one is
// gone. The cause given to Disconnect is the one OnDisconnected ignores, so a deliberate end
// brings neither a notice nor a retry. With no client this only clears the channel, so it may be
// called repeatedly.
void CChatManager::DropClient() {
    m_reconnect.Stop();
    if (m_chatClient) {
        m_chatClient->Disconnect(ChatDisconnectCause::DisconnectByClientLogic);
        m_chatClient.reset();
    }
    currentChannelNodeInfo.reset();
}

void CChatManager::OnFrame() {
    if (m_chatClient && !CApplicationManager::isQuitting) {
        m_chatClient->Service();
    }
}

// The link.

void CChatManager::InitChatManager() {
    // While the link stands, a further call changes nothing.
    if (IsChatConnect()) {
        return;
    }
    ConnectChat();
    SetLocalization();
}

// Used for the first link and for each later one: an existing client is kept and only set up
// again. Region, address and settings are given anew before Connect, so a changed server selection
// takes effect at the next link. True means no more than that Connect accepted the attempt;
// OnConnected reports the link itself.
bool CChatManager::ConnectChat() {
    if (!m_chatClient) {
        m_chatClient = MakeChatClient(*this, ChatConnectionProtocol::Udp);
    }
    const std::string& nickname = CDataManager::nickName();
    // The nickname is part of the identity sent to the server, so there is no attempt without one.
    // The client stays, unconnected.
    if (nickname.empty()) {
        return false;
    }
    m_chatSettings = LoadChatSettings();
    m_chatClient->SetChatRegion(std::string(kRegion));
    m_chatClient->SetUseBackgroundWorkerForSending(true);
    m_chatClient->SetServerAddress(SocketAddress(ChatAddressSettings::SERVER_URL()));
    return m_chatClient->Connect(m_chatSettings, AppVersion(),
                                 {nickname, CDataManager::usn(), CDataManager::sessionkey()});
}

bool CChatManager::IsChatConnect() {
    const CChatManager* hub = Instance();
    return hub && hub->m_chatClient && hub->m_chatClient->CanChat();
}

bool CChatManager::GetChatStatus() {
    return Instance() && IsChatConnect();
}

std::string CChatManager::LoadChatSettings() {
    // The name comes from the downloaded server selection: anything but a plain name is a missing asset.
    const std::string name = ChatAddressSettings::ChatSettingsFile();
    if (!IsPlainName(name)) {
        return std::string(kDefaultAppId);
    }
    // A file that is missing reads as empty text. That, broken JSON, and an appId that is absent,
    // empty or not a string all end in the default id, so the caller never gets an empty one.
    std::ifstream file(Paths::Assets() / "config" / "chat" / (name + ".json"));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::optional<Json> settings = Json::TryParse(text);
    const Json* appId = settings ? settings->Find("appId") : nullptr;
    return appId && appId->IsString() && !appId->AsString().empty() ? appId->AsString() : std::string(kDefaultAppId);
}

// Only the scheme's letters are replaced, five for https and four for http, so "://" and the rest
// stay as they are. An address with another scheme keeps it. The slash before "socket" is added
// only if the address does not end in one.
std::string CChatManager::SocketAddress(std::string_view webAddress) {
    std::string address(webAddress);
    if (address.starts_with("https://")) {
        address.replace(0, 5, "wss");
    } else if (address.starts_with("http://")) {
        address.replace(0, 4, "ws");
    }
    return address + (address.ends_with('/') ? "" : "/") + "socket";
}

// Channels.

void CChatManager::GetChannelList(std::function<void(bool, const ChatChannelData*)> onGetChannelList) {
    const CChatManager* hub = Instance();
    // The callback runs at once here, before this function returns; otherwise it runs when the
    // answer arrives.
    if (!hub || !hub->m_chatClient) {
        onGetChannelList(false, nullptr);
        return;
    }
    const ChatClient& client = *hub->m_chatClient;
    // The tick count makes the address differ from one call to the next, so an answer cached for
    // an earlier one does not match.
    const std::string url = Format("{0}GetChannelList.php?now={1}", ChatAddressSettings::SERVER_URL(), NowTicks());
    HttpForm form{{"app_id", client.AppId()}, {"app_version", client.AppVersion()}, {"region", client.ChatRegion()}};
    Engine::Instance().Http().PostMultipart(
        url, std::move(form), kNoTimeout, hub->WhileAlive([onGetChannelList](const HttpResponse& response) {
            // An answer that cannot be read fails like a lost one.
            const std::optional<ChatChannelData> data =
                response.Succeeded() ? ChatChannelData::Read(response.body) : std::nullopt;
            // The pointer leads to a local of this lambda: the callback must copy what it wants to
            // keep.
            onGetChannelList(data.has_value(), data ? &*data : nullptr);
        }));
}

// True once the client has accepted the subscription and the channel is recorded. The checks come
// before the old channel is left, so a full channel or a lost link leaves the player's present one
// untouched.
bool CChatManager::JoinChannel(const ChannelNodeInfo& channelNode) {
    // This only starts a new link. The channel asked for is not remembered; OnConnected searches
    // for one afresh.
    if (m_chatClient && m_chatClient->State() == ChatState::Disconnected) {
        ConnectChat();
        return false;
    }
    if (channelNode.user_count >= MAX_USER_IN_CAHNNEL) {
        ShowModal(CDataManager::GetStrExTableLocale(TextId::ChannelFull));
        return false;
    }
    // The old channel and its lines go before the new subscription. If Subscribe then refuses,
    // currentChannelNodeInfo stays empty and SendChat to the channel sends nothing.
    if (currentChannelNodeInfo) {
        LeaveCurrentChannel();
        m_currentChatScroll->RemoveAllPublicListViewItem();
    }
    if (!m_chatClient ||
        !m_chatClient->Subscribe(channelNode.name, 0, m_messagesFromHistory, channelCreationOptions())) {
        return false;
    }
    ResetScrollBar();
    m_channelController->UpdateOffChannelList();
    currentChannelNodeInfo = channelNode;
    OnChannelEvent(channelNode.channelId);
    return true;
}

// The channel is forgotten even when there is no client left to unsubscribe with.
void CChatManager::LeaveCurrentChannel() {
    if (currentChannelNodeInfo && m_chatClient) {
        m_chatClient->Unsubscribe({currentChannelNodeInfo->name});
    }
    currentChannelNodeInfo.reset();
}

void CChatManager::OnClickFastJoin(bool isInit) {
    const double now = Time::RealtimeSinceStartup();
    const int elapsed = static_cast<int>(now - m_fastJoinTime);
    // `elapsed` is cut to whole seconds, so the test means that the full wait is not over. Were
    // the wait 10 seconds, 9.9 would count as 9 and be refused, and 10.0 would pass. An initial
    // join skips the test but still restarts the wait.
    if (elapsed <= kFastJoinSeconds - 1 && !isInit) {
        ShowToast(CDataManager::GetStrExTableLocale(TextId::FastJoinTooSoon));
        return;
    }
    m_fastJoinTime = now;
    ShowToast(CDataManager::GetStrExTableLocale(TextId::ChannelGreeting), kToastSeconds,
              eCommonTextPopupType::ClickUnlockType_SizeBig);
    m_channelListManager.SearchChannel(true, isInit, [](const auto&) {});
}

// Indices count from 0, the names shown from 1: index 0 gives channel 1.
std::string CChatManager::GetChannelName(int channelIndex) {
    return Format(GetChannelNameFormat(), channelIndex + 1);
}

std::string CChatManager::GetChannelNameFormat() {
    return CDataManager::GetStrExTableLocale(TextId::ChannelName);
}

void CChatManager::OnChannelEvent(int channelIndex) {
    // Stored before SetChannelText, which reads it, and kept so that a change of language can
    // write the name again.
    m_channelIndex = channelIndex;
    SetChannelText();
    m_currentChatScroll->PopulatePublicChat(
        ChatItem(ChatItemContents::GreetingChannelEnter, channelIndex, "", "", 0, 0, 0, 0));
}

void CChatManager::SetChannelText() {
    m_currentChannelText.SetText(GetChannelName(m_channelIndex));
}

// Lines.

void CChatManager::SendChat(std::string_view message) {
    // Without a joined channel the line is dropped silently, like an empty one.
    if (!currentChannelNodeInfo || currentChannelNodeInfo->name.empty() || message.empty() || !m_chatClient) {
        return;
    }
    m_chatClient->PublishMessage(currentChannelNodeInfo->name, std::string(message), true);
}

// A private line goes to a nickname, so it needs a client but no channel.
void CChatManager::SendChat(std::string_view toNickname, std::string_view message) {
    if (toNickname.empty() || message.empty() || !m_chatClient) {
        return;
    }
    m_chatClient->SendPrivateMessage(std::string(toNickname), std::string(message), true);
}

void CChatManager::OnChatEvent(const ChatItemContents& contents) {
    // Stored before the view is worked out, because nothing is shown while there is no last line.
    // This is how the first line brings up the chat.
    m_lastContents = contents;
    if (!m_smallChatRoot.IsActiveSelf() && !m_simpleChatRoot.IsActiveSelf() && !m_chatRoot.IsActiveSelf()) {
        OnChangeChatCanvasState();
    }
    SetChatText();
    SetRankText(contents.isAnnounce(), contents.rank());
}

void CChatManager::SetChatText() {
    if (!m_lastContents) {
        return;
    }
    const std::string nickname = m_lastContents->nickname();
    const std::string message = m_lastContents->message();
    // A line without a nickname stands alone, with no " : " before it. Both bars get the text, so
    // switching between them needs no rewrite.
    const std::string line = nickname.empty() ? message : nickname + " : " + message;
    m_chatText.SetText(line);
    m_smallChatText.SetText(line);
}

// An announcement takes its own label whatever its rank is. A rank below 1 shows as "-".
std::string CChatManager::RankLabel(bool isAnnounce, int rank) {
    if (isAnnounce) {
        return CDataManager::GetStrExTableLocale(TextId::ChatAnnounceRank);
    }
    return rank < 1 ? "-" : Define::GetRankName(rank, false);
}

void CChatManager::SetRankText(bool isAnnounce, int rank) {
    m_rankText.SetText(RankLabel(isAnnounce, rank));
    m_smallRankText.SetText(RankLabel(isAnnounce, rank));
}

// The view.

void CChatManager::SetChatCanvasState(eChatCanvasState state) {
    m_chatCanvasState = state;
    OnChangeChatCanvasState();
}

// A view is shown only if the state names it and nothing hides the chat, so at most one of the
// three is on. Dark mode hides it only in stage and raid scenes. This is not called when the link
// drops or returns by itself: the views follow at the next call.
void CChatManager::OnChangeChatCanvasState() {
    const bool isDark =
        BattleSelection::Instance().burninPreventionState == eBurninPreventionState::DarkMode && IsStageScene(m_scene);
    const bool isVisible = !isDark && !m_isLayerLocked && IsChatConnect() && m_lastContents.has_value();
    m_chatRoot.SetActive(m_chatCanvasState == eChatCanvasState::FullChat && isVisible);
    m_simpleChatRoot.SetActive(m_chatCanvasState == eChatCanvasState::SimpleChat && isVisible);
    m_smallChatRoot.SetActive(m_chatCanvasState == eChatCanvasState::Small && isVisible);
}

void CChatManager::OnClickOpenChatPopup(bool isOpen) {
    if (!CSceneManager::Instance().GetCurrentScene()) {
        return;
    }
    if (isOpen) {
        if (CDataManager::HasUserData()) {
            UserData& user = CDataManager::userData();
            // The costume worn at this moment is noted in the chat data each time the window
            // opens.
            user.chatData.costumeId = user.GetWornCostumeId(user.currentEquipmentTypeData.currentEquipmentType);
        }
        // The window is switched on before it scrolls to its end. SetChatCanvasState comes last
        // and may hide it again, for instance while the layer is locked.
        m_chatRoot.SetActive(true);
        ResetScrollBar();
        SetChatCanvasState(eChatCanvasState::FullChat);
        return;
    }
    m_chatRoot.SetActive(false);
    // Closing goes back to the bar that belongs to the scene: the simple one in the lobby, the
    // small one in battle.
    if (m_scene == eScene::LobbyScene) {
        SetChatCanvasState(eChatCanvasState::SimpleChat);
    } else if (IsStageScene(m_scene)) {
        SetChatCanvasState(eChatCanvasState::Small);
    }
    m_currentChatScroll->ResetBlockButtons();
    m_channelController->ResetChannelButtons();
    m_channelController->UpdateOffChannelList();
}

void CChatManager::SetCamera(eScene scene) {
    m_scene = scene;
    // A layer lock lasts only until the next scene. It is cleared, and the scene stored, before
    // the states below are set, since OnChangeChatCanvasState reads both.
    m_isLayerLocked = false;
    Root().SetFlag("inRaid", scene == eScene::RaidScene);
    if (scene == eScene::LobbyScene) {
        // A full chat stays open on the way into the lobby; any other state becomes the simple
        // bar.
        SetChatCanvasState(m_chatCanvasState == eChatCanvasState::FullChat ? eChatCanvasState::FullChat
                                                                           : eChatCanvasState::SimpleChat);
    } else if (IsStageScene(scene)) {
        // Only the simple bar turns into the small one here. FullChat and None stay as they are.
        if (m_chatCanvasState == eChatCanvasState::SimpleChat) {
            m_chatCanvasState = eChatCanvasState::Small;
        }
        OnChangeChatCanvasState();
    } else {
        SetChatCanvasState(eChatCanvasState::None);
        // Back at the title the session may change hands: the lobby links again with the one it enters with.
        if (scene == eScene::StartScene || scene == eScene::HomeScene) {
            DropClient();
        }
    }
}

void CChatManager::SetLayerLock(bool isLock) {
    // Behind the rest of the screen, the bars cannot be seen: they stay away until the next scene shows them.
    if (isLock) {
        m_isLayerLocked = true;
        OnChangeChatCanvasState();
    }
}

void CChatManager::SetBurnInSmallChatOnOff(bool isOn) {
    // This switches the bar directly and leaves the state alone, so the next
    // OnChangeChatCanvasState decides anew.
    m_smallChatRoot.SetActive(isOn && m_chatCanvasState == eChatCanvasState::Small && m_lastContents.has_value());
}

void CChatManager::ResetScrollBar() {
    m_currentChatScroll->ScrollToEnd();
}

void CChatManager::ResetLanguage() {
    if (m_lastContents) {
        // A player's line stays as it was written; only an announcement is set again. The rank
        // label is looked up anew in both cases.
        if (m_lastContents->isAnnounce()) {
            SetChatText();
        }
        SetRankText(m_lastContents->isAnnounce(), m_lastContents->rank());
    }
    SetChannelText();
    SetLocalization();
    m_currentChatScroll->ResetLanguage();
}

void CChatManager::SetLocalization() {
    // The window's fixed labels follow the language by themselves; the channel's name is ours to write.
    SetChannelText();
}

void CChatManager::ShowModal(std::string_view text) {
    const auto& shown = CommonTextPopup::Instances();
    // While a popup with the same text is still up, no second one is added, so repeated tries at a
    // full channel do not pile up.
    if (std::ranges::any_of(shown, [&](const CommonTextPopup* toast) { return toast->text() == text; })) {
        return;
    }
    ShowToast(text);
}

// The block list.

std::vector<std::string> CChatManager::GetBlockUserList() {
    // Read from the preferences at each call, so a change counts at once everywhere. A stored text
    // that is not a JSON array gives an empty list, and entries that are not strings are skipped.
    std::vector<std::string> names;
    const std::optional<Json> stored = Json::TryParse(Prefs().GetString(kBlockListKey, "[]"));
    if (stored && stored->IsArray()) {
        for (const Json& name : stored->Elements()) {
            if (name.IsString()) {
                names.push_back(name.AsString());
            }
        }
    }
    return names;
}

namespace {

// The whole list is replaced, and saved at once rather than with some later change.
void StoreBlockList(const std::vector<std::string>& names) {
    Json list = Json::Array();
    for (const std::string& name : names) {
        list.Add(name);
    }
    Prefs().SetString(CChatManager::kBlockListKey, list.Dump());
    Prefs().Save();
}

} // namespace

void CChatManager::BlockUser(const std::string& nickname) {
    // Nobody can block himself, and a name already in the list is not added twice.
    if (nickname.empty() || nickname == CDataManager::nickName() || IsUserBlocked(nickname)) {
        return;
    }
    std::vector<std::string> names = GetBlockUserList();
    names.push_back(nickname);
    StoreBlockList(names);
    // The name is stored with or without a hub. With one, the lines already on screen go too;
    // OnGetMessages keeps out the later ones.
    if (CChatManager* hub = Instance()) {
        hub->m_currentChatScroll->RemoveLinesOf(nickname);
    }
}

void CChatManager::UnBlockUser(const std::string& nickname, const Action& callback) {
    std::vector<std::string> names = GetBlockUserList();
    // Removes every entry of that name. If there was none, nothing is stored and the callback does
    // not run.
    if (std::erase(names, nickname) == 0) {
        return;
    }
    StoreBlockList(names);
    if (callback) {
        callback();
    }
}

// The name must match exactly, including upper and lower case.
bool CChatManager::IsUserBlocked(const std::string& nickname) {
    const std::vector<std::string> names = GetBlockUserList();
    return std::ranges::find(names, nickname) != names.end();
}

// The link's listener.

void CChatManager::DebugReturn(const std::string& /*message*/) {}

void CChatManager::OnConnected() {
    // This runs after each new link, so a reconnect leads back to a channel as well.
    m_channelListManager.SearchChannel(true, false, {});
}

void CChatManager::OnDisconnected() {
    // An end that DropClient asked for stops here. For any other, the old lines give way to a
    // notice and one new attempt is set for a second later.
    if (!m_chatClient || m_chatClient->DisconnectedCause() == ChatDisconnectCause::DisconnectByClientLogic) {
        return;
    }
    m_currentChatScroll->RemoveAllPublicListViewItem();
    m_currentChatScroll->PopulatePublicChat(ChatItem(ChatItemContents::ChatDiaconnected, -1, "", "", 0, 0, 0, 0));
    // Stopping the earlier wait keeps a single attempt pending, even if the link fails several
    // times in a row.
    m_reconnect.Stop();
    m_reconnect = Start(Reconnect(kReconnectSeconds));
}

Routine CChatManager::Reconnect(float delay) {
    co_await Seconds(delay);
    // The link may have come back during the wait, for instance when the game regained focus, so
    // it is checked again.
    if (!IsChatConnect()) {
        ConnectChat();
    }
}

void CChatManager::OnGetMessages(const std::string& /*channelName*/, const std::vector<std::string>& senders,
                                 const std::vector<std::string>& messages) {
    // Read once for the whole batch, as each call parses the stored list.
    const std::vector<std::string> blocked = GetBlockUserList();
    for (size_t i = 0; i < messages.size(); ++i) {
        // Senders and messages belong together by position. A message beyond the end of the
        // senders cannot be matched against the list and is shown.
        if (i < senders.size() && std::ranges::find(blocked, senders[i]) != blocked.end()) {
            continue;
        }
        const ChatItem item(messages[i]);
        // An item without detail contents is left out.
        if (item.detailContents) {
            m_currentChatScroll->PopulatePublicChat(item);
        }
    }
}

} // namespace varnok
