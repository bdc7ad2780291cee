#pragma once

#include <chrono>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <vector>

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include "base/Json.h"
#include "server/chat/ChatServer.h"
#include "server/chat/LinkClose.h"
#include "server/chat/LinkHeartbeat.h"
#include "server/chat/LinkQueue.h"
#include "server/chat/TalkerPace.h"

// The chat's own parts, shared by its rooms: the connections' arrival (ChatAdmission), the links that have signed in
// (ChatLinks), the channels (ChatChannels), the talkers' pace (ChatPace), and the thread that serves them (ChatServer).

namespace varnok::server {
namespace chat {

using Clock = std::chrono::steady_clock;

struct Member {
    QWebSocket* socket = nullptr;
    /// The socket that it was upgraded from, whose descriptor is the link's.
    QPointer<QTcpSocket> connection;
    std::string nickname; ///< Empty until the session is accepted.
    int64_t usn = 0;
    /// In the order of the sign-ins, so that the oldest of an account's links gives way to a new one.
    uint64_t signedInAs = 0;
    /// Set once the link is to be dropped, so that nothing more is queued for it.
    bool isDropped = false;
    LinkQueue queue;
    LinkHeartbeat heartbeat;
    /// The link's posts refused since its last that was admitted. Counted by link, so that one who links again is told
    /// to slow down as often before he is closed, and does not come back at once.
    size_t refusedInARow = 0;
};

/// A connection to the chat's port, from its accept until it closes. It asks for the channel list or upgrades; then
/// the socket is the link's.
struct Link {
    QPointer<QTcpSocket> connection;
    QPointer<QWebSocket> socket;
    /// To upgrade, or once upgraded to sign in.
    Clock::time_point deadline;
    /// Until then it has not had its chance to ask for what it came for, and is not closed for a newcomer.
    Clock::time_point heardFrom;
};

using Links = std::list<Link>;

struct Line {
    std::string sender;
    std::string text;
};

struct Channel {
    std::string name;
    std::vector<Member*> members; ///< In the order they joined.
    std::deque<Line> history;
    /// The whole history as it is sent, made once for all who join until the next line; empty until one joins.
    std::vector<SharedFrame> historyFrames;
};

} // namespace chat

/// Everything below runs on the chat's thread, but for the constructor's start and the destructor's end.
struct ChatServer::Parts {
    using Clock = chat::Clock;
    using Member = chat::Member;
    using Link = chat::Link;
    using Links = chat::Links;
    using Line = chat::Line;
    using Channel = chat::Channel;

    static constexpr int kAdmittedInARow = 32;

    explicit Parts(ChatServerOptions options) : options(std::move(options)) {}
    void Start(std::promise<int>& ready);
    void Stop();
    void Read(QWebSocket* socket, const std::string& text);
    void Authenticate(Member& member, const Json& frame);

    /// Closes the links of players barred since they signed in.
    void PollBars();

    void PollAnnouncement();

    /// Gives the system back what the frames and links that have gone held, once enough have, at most once a poll.
    void GiveBackMemory();

    // The connections' arrival, in ChatAdmission.
    void AdmitPending();

    enum class Room {
        Free,
        /// Not yet: each link that has not signed in is within its chance, has sent what is still to be read, or is
        /// being upgraded.
        Later,
        /// Every link has signed in.
        None,
    };

    /// Room for one more link, made by closing one that has had its chance and not taken it when none is left. One
    /// that has asked for nothing goes first, so that sockets that only connect, however fast they come back, cannot
    /// close a player on his way in.
    Room MakeRoom();

    /// Whether the system holds nothing that the link sent and the chat has not read yet.
    static bool HasNothingUnread(const Link& link);

    /// Newcomers wait in the system's queue until a link may give way or leaves.
    void WaitForRoom();

    void ResumeAdmitting();
    void Admit(QTcpSocket* connection);

    /// A link that has not signed in; it stops counting at once, though its socket may close only later.
    void Close(Links& links, Links::iterator link);

    /// A link has left: a newcomer who waits for room can come in.
    void LetWaitingIn();

    void KeepDeadline(Clock::time_point deadline);
    void CloseLate();
    void ReadRequest(Links::iterator link);
    void Accept(QWebSocket* socket);
    void Drop(QWebSocket* socket);

    // The links that have signed in, in ChatLinks.
    SharedFrame MakeFrame(const Json& json);

    /// What the link cannot be sent now waits for it; once its queue is full, what comes is dropped.
    void Send(Member& member, const SharedFrame& frame);

    void Send(Member& member, const Json& json);

    /// Tells the link why it closes, later, since a caller may be walking a channel's members; what waits for it goes
    /// at once. A client that does not answer the close, or reads nothing, is not waited for.
    void CloseLink(Member& member, const LinkClose& why);

    /// A socket closed with frames unsent would otherwise stay in the system, with them, for as long as a client that
    /// never reads keeps its window shut: the system resets it at once, and lets its memory go.
    static void ResetOnClose(const QPointer<QTcpSocket>& connection);

    /// Closes the links that have had frames waiting, of which their system has taken none for the deadline: they do
    /// not read. One that took some since is kept however full its queue, and what comes for it while it is full is
    /// dropped, as for a player who is away.
    void CloseFull();

    /// Pings the links that have been quiet, and closes those that have answered nothing for too long.
    void KeepHeartbeats();

    /// While the queues together hold more than their budget, closes the links that have taken nothing for longest,
    /// each frame being counted once however many links it waits for. A link whose system took some of its frames
    /// within kStalled reads, and is never closed so.
    void KeepWithinBudget();

    /// Past kLinksPerAccount links of one account, the oldest gives way to the newest: a device that comes back may
    /// find its last link still open.
    void KeepAccountsLinks(const Member& newest);

    /// He hears and says nothing more on this link.
    void Refuse(Member& member, const LinkClose& why);

    // The talkers' pace, in ChatPace.
    /// Whether a post now is within the link's pace. One past it is refused with a notice that tells how long to
    /// wait, and the link that keeps on past many is closed for its flood.
    bool AdmitPost(Member& member, const std::string& channel);

    /// Forgets the paces that are as a new one would be, so that they cost nothing once their talkers are quiet.
    void ForgetRestedPaces();

    // The channels, in ChatChannels.
    /// Every channel, empty ones too, in the order they were opened; the last always has room.
    Json ChannelList() const;

    void AddChannel();
    void KeepRoom();
    void LeaveEveryChannel(Member& member);
    Channel* Find(const std::string& name);
    void Subscribe(Member& member, const std::string& name, int history);

    /// The channel's last `count` lines, as the frames that carry them.
    std::vector<SharedFrame> HistoryFrames(const Channel& channel, size_t count);

    void Unsubscribe(Member& member, const std::string& name);
    void Publish(const Member& member, const std::string& name, const std::string& text);
    void Deliver(Channel& channel, Line line);

    /// Only to signed-in links, and only what a channel would pass on.
    void SendPrivate(const Member& member, const std::string& to, const std::string& text);

    void AnnounceNow(const std::string& text);

    ChatServerOptions options;
    QThread thread;
    std::unique_ptr<QObject> anchor;
    std::unique_ptr<QTcpServer> http;
    std::unique_ptr<QWebSocketServer> sockets;
    std::unique_ptr<QTimer> poll;
    std::unique_ptr<QTimer> heartbeats;
    std::unique_ptr<QTimer> deadlines;
    /// Takes newcomers in again once a link may give way to them.
    std::unique_ptr<QTimer> room;
    int admittedInARow = 0;
    bool isYielding = false;
    bool isWaitingForRoom = false;
    Clock::time_point nextDeadline;
    /// Before the members and the channels, whose frames count against it.
    QueueMemory memory;
    uint64_t signIns = 0;
    std::map<QWebSocket*, Member> members;
    /// By account, shared by his links, so that a talker who links again finds his pace where he left it. Only those
    /// that are not rested.
    std::map<int64_t, TalkerPace> paces;
    // Each in the order it was reached.
    Links silent;    ///< Accepted, and have asked for nothing yet.
    Links upgrading; ///< Have asked to upgrade, and not signed in yet.
    Links signedIn;
    std::list<Channel> channels; ///< A list, so that members keep their address as channels are added.
    int port = 0;
};

} // namespace varnok::server
