#include "server/http/ConnectionLoop.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <tuple>

#include <fcntl.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include "server/DescriptorBudget.h"
#include "server/http/GivingWay.h"

namespace varnok::server {
namespace {

using Clock = Connection::Clock;

// What an event of the poller stands for, besides a connection.
constexpr uint64_t kListeningEvent = 0;
constexpr uint64_t kWakeEvent = 1;
constexpr uint64_t kStopEvent = 2;
constexpr int kEventsAtOnce = 64;
/// What one read takes, framed before the next.
constexpr size_t kReadChunk = 16 * 1024;
/// How long accepting waits when no descriptor is left and no connection can give way.
constexpr std::chrono::milliseconds kAcceptPause{50};
/// How many newcomers one turn of the loop takes at most, so that what the connections have sent is read in between.
constexpr size_t kAcceptedInARow = 64;
/// What the system may hold of a connection's reply that has not been sent yet. What is on its way to the client is not
/// counted, so that a client far away is sent as fast as ever; but one that never reads closes its window, and then
/// holds no more than this. Left to itself the system lets such a client leave 4 MB there, outside the replies' cap.
constexpr int kUnsentInSystem = 32 * 1024;
/// How long a client is given to read its last reply, a refusal included, before its connection is closed.
constexpr std::chrono::milliseconds kCloseLinger{2'000};
/// Replies and large requests that have gone or been dropped, past which the loop gives the memory that they held back
/// to the system, at most once in a while. Without it the allocator keeps what a burst of large replies or saves took,
/// as if they were still there.
constexpr size_t kTrimAfterBytes = 1024 * 1024;
constexpr std::chrono::milliseconds kTrimInterval{1'000};
/// What requests have let go of since the memory was last given back, past which it is given back at once, however soon
/// after the last time: a quarter of the requests' room as it is by default.
constexpr size_t kTrimAtOnceBytes = 32 * 1024 * 1024;
/// How long a request waits for room for its reply, once no stalled reply is left to make way, before it is refused.
constexpr std::chrono::milliseconds kRoomWait{2'000};
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

constexpr int kServiceUnavailable = 503;

int Check(int result, const char* what) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
    return result;
}

void Signal(int eventDescriptor) {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(eventDescriptor, &one, sizeof one);
}

/// What a request's body holds while a worker serves it, with what the worker makes of it.
size_t ServingBytes(const Request& request) {
    return request.body.capacity() + WorkOn(request.body.size());
}

/// Takes the request that has been framed whole from the front of the connection's input.
Request TakeRequest(Connection& connection) {
    RequestScan& scan = connection.scan;
    Request request{.head = std::move(scan.head)};
    size_t wholeBytes = scan.next;
    if (scan.isChunked) {
        request.body = std::move(scan.chunkedBody);
    } else {
        wholeBytes = scan.headBytes + scan.lengthBytes;
        if (wholeBytes == connection.input.size() && scan.lengthBytes > kFreeBytes) {
            // A large body alone in the input is not copied.
            request.body = std::exchange(connection.input, {});
            request.body.erase(0, scan.headBytes);
            wholeBytes = 0;
        } else {
            request.body = connection.input.substr(scan.headBytes, scan.lengthBytes);
        }
    }
    connection.input.erase(0, wholeBytes);
    scan = {};
    // A large request that has been taken leaves its room behind.
    if (connection.input.capacity() > connection.input.size() + kFreeBytes) {
        connection.input.shrink_to_fit();
    }
    return request;
}

/// Sends what fits at once; false when not all of it did.
bool SendNow(int socket, std::string_view bytes) {
    return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
           static_cast<ssize_t>(bytes.size());
}

/// Whether the system holds bytes of the connection that the loop has not read yet.
bool HasUnread(const Connection& connection) {
    char byte = 0;
    return ::recv(connection.socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

/// Whether the connection waits for a request of which nothing has been read.
bool IsIdle(const Connection& connection) {
    return connection.phase == Connection::Phase::Reading && connection.input.empty();
}

/// What is left to send of a connection's reply, its own head and body first and then the bytes that it shares with
/// other replies, as the parts of one sendmsg.
struct UnsentOutput {
    explicit UnsentOutput(const Connection& connection) {
        const std::string_view own = connection.output;
        const std::string_view shared =
            connection.sharedOutput ? std::string_view(*connection.sharedOutput) : std::string_view();
        size_t at = connection.sentBytes;
        for (const std::string_view part : {own, shared}) {
            if (at < part.size()) {
                parts[count++] = {const_cast<char*>(part.data() + at), part.size() - at};
                at = 0;
            } else {
                at -= part.size();
            }
        }
    }

    std::array<iovec, 2> parts{};
    size_t count = 0;
};

} // namespace

ConnectionLoop::ConnectionLoop(int listening, ConnectionLimits wanted, Serve serve)
    : limits([&] {
          wanted.maxConnections = DescriptorBudget(false).HttpConnections(wanted.maxConnections);
          return wanted;
      }()),
      replyRoom(limits.maxUnsentBytes),
      serve(std::move(serve)),
      listening(listening),
      poller(Check(::epoll_create1(EPOLL_CLOEXEC), "epoll_create1")),
      wakeSignal(Check(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd")),
      stopSignal(Check(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), "eventfd")),
      requestRoom(limits.maxBufferedBytes),
      workers(limits.maxWorkers, limits.workerIdle) {
    Check(::fcntl(listening, F_SETFL, ::fcntl(listening, F_GETFL) | O_NONBLOCK), "fcntl");
    for (const auto& [descriptor, tag] : {std::pair{listening, kListeningEvent}, std::pair{wakeSignal, kWakeEvent},
                                          std::pair{stopSignal, kStopEvent}}) {
        epoll_event event{.events = EPOLLIN, .data = {.u64 = tag}};
        Check(::epoll_ctl(poller, EPOLL_CTL_ADD, descriptor, &event), "epoll_ctl");
    }
    thread = std::thread([this] { Run(); });
}

ConnectionLoop::~ConnectionLoop() {
    Signal(stopSignal);
    thread.join();
    workers.Finish();
    for (const auto& [connection, reply] : returned) {
        if (SendNow(connection->socket, reply.bytes) && reply.shared) {
            SendNow(connection->socket, *reply.shared);
        }
    }
    for (const std::unique_ptr<Connection>& connection : connections) {
        if (IsOpen(connection)) {
            ::close(connection->socket);
        }
    }
    for (const int descriptor : {listening, poller, wakeSignal, stopSignal}) {
        ::close(descriptor);
    }
}

void ConnectionLoop::Run() {
    epoll_event events[kEventsAtOnce];
    while (true) {
        const int count = ::epoll_wait(poller, events, kEventsAtOnce, ExpireAndNextWaitMs(Clock::now()));
        const Clock::time_point now = Clock::now();
        bool isAccepting = false;
        for (int i = 0; i < count; ++i) {
            const uint64_t tag = events[i].data.u64;
            if (tag == kStopEvent) {
                return;
            }
            if (tag == kListeningEvent) {
                isAccepting = true;
            } else if (tag == kWakeEvent) {
                uint64_t ignored = 0;
                [[maybe_unused]] const ssize_t read = ::read(wakeSignal, &ignored, sizeof ignored);
                TakeBack(now);
            } else if (Connection& connection = *reinterpret_cast<Connection*>(tag); connection.socket < 0) {
                continue;
            } else if (connection.phase == Connection::Phase::Sending) {
                Flush(connection, now);
            } else if (connection.phase != Connection::Phase::Serving) {
                Receive(connection, now);
            }
        }
        // Newcomers come last, so that none is closed for them before what it sent by this round has been read.
        if (isAccepting) {
            Accept(now);
        }
        // Closed connections leave only now, since an event of this round may still name them.
        std::erase_if(connections, [](const std::unique_ptr<Connection>& c) { return !IsOpen(c); });
        if (resumesOnLeave && connections.size() < limits.maxConnections) {
            ResumeAccepting();
        }
        if (!waitingForRoom.empty()) {
            MakeRoom(now);
        }
        GiveBackMemory(now);
    }
}

void ConnectionLoop::Accept(Clock::time_point now) {
    size_t open = OpenCount();
    std::optional<std::vector<Connection*>> givingWay;
    size_t given = 0;
    // A connection whose request has arrived since the poller was asked is read first, on the next turn; but what a
    // stalled one sent is never read before its reply has gone.
    const auto canGiveWay = [&] {
        if (!givingWay) {
            givingWay = GiveWayOrder(connections, now, 2 * kAcceptedInARow);
        }
        while (given < givingWay->size() && !IsStalled(*(*givingWay)[given], now) && HasUnread(*(*givingWay)[given])) {
            ++given;
        }
        return given < givingWay->size();
    };
    const auto giveWay = [&] {
        Close(*(*givingWay)[given++]);
        --open;
    };
    for (size_t taken = 0; taken < kAcceptedInARow;) {
        if (open >= limits.maxConnections && !canGiveWay()) {
            PauseAccepting(NextChance(connections, now, now + kAcceptPause), true);
            return;
        }
        const int socket = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if ((errno == EMFILE || errno == ENFILE) && canGiveWay()) {
                giveWay();
                continue;
            }
            if (errno == EMFILE || errno == ENFILE) {
                PauseAccepting(now + kAcceptPause, false);
            }
            return;
        }
        if (open >= limits.maxConnections) {
            giveWay();
        }
        const int yes = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        ::setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kUnsentInSystem, sizeof kUnsentInSystem);
        Connection& connection = *connections.emplace_back(
            std::make_unique<Connection>(Connection{.socket = socket, .heardFrom = now + kChanceToAsk}));
        SetDeadline(connection, now + limits.idle);
        Watch(connection, EPOLLIN);
        ++open;
        ++taken;
    }
}

void ConnectionLoop::PauseAccepting(Clock::time_point until, bool untilOneLeaves) {
    ::epoll_ctl(poller, EPOLL_CTL_DEL, listening, nullptr);
    acceptResumes = until;
    resumesOnLeave = untilOneLeaves;
    SetExpiry(until);
}

void ConnectionLoop::ResumeAccepting() {
    acceptResumes = {};
    resumesOnLeave = false;
    epoll_event event{.events = EPOLLIN, .data = {.u64 = kListeningEvent}};
    ::epoll_ctl(poller, EPOLL_CTL_ADD, listening, &event);
}

void ConnectionLoop::Receive(Connection& connection, Clock::time_point now) {
    const bool isReading = connection.phase == Connection::Phase::Reading;
    char buffer[kReadChunk];
    // What is left is read on the next turn, so that a client that sends fast cannot keep the loop to itself. What a
    // client pipelines behind a request is read all the same, since left in the system it would cost the kernel far
    // more than its bytes; what follows a refusal is thrown away.
    for (size_t taken = 0; taken < kFreeBytes;) {
        const ssize_t count = ::recv(connection.socket, buffer, sizeof buffer, 0);
        if (count > 0) {
            const bool isRequest = connection.phase == Connection::Phase::Reading;
            if (isReading && (isRequest || connection.phase == Connection::Phase::Serving)) {
                if (isRequest && connection.input.empty()) {
                    SetDeadline(connection, now + limits.request);
                }
                connection.input.append(buffer, static_cast<size_t>(count));
                connection.movedAt = now;
            }
            // Framed as it comes, so that the room is kept within a read of its cap.
            if (isRequest) {
                Advance(connection, now);
                if (connection.socket < 0) {
                    return;
                }
            }
            if (static_cast<size_t>(count) < sizeof buffer) {
                return;
            }
            taken += static_cast<size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            Close(connection);
            return;
        }
    }
}

void ConnectionLoop::Advance(Connection& connection, Clock::time_point now) {
    const Frame frame = FrameRequest(connection, limits);
    switch (frame.kind) {
    case Frame::Kind::Partial:
        // Room for the rest as it arrives, twice as much each time and never past the whole request, so that what a
        // body holds is what of it has arrived and a body that never comes whole holds no more.
        if (frame.wholeBytes > connection.input.capacity()) {
            connection.input.reserve(std::min(frame.wholeBytes, 2 * connection.input.capacity()));
        }
        Charge(connection);
        KeepWithinBuffer(now);
        if (connection.owesContinue && connection.phase == Connection::Phase::Reading) {
            connection.owesContinue = false;
            if (!SendNow(connection.socket, kContinue)) {
                Close(connection);
            }
        }
        return;
    case Frame::Kind::Refused:
        Refuse(connection, frame.refusal, now);
        return;
    case Frame::Kind::Complete:
        Dispatch(connection, now);
        return;
    }
}

void ConnectionLoop::Refuse(Connection& connection, int status, Clock::time_point now) {
    if (status == 0) {
        Close(connection);
        return;
    }
    std::string().swap(connection.input);
    connection.scan = {};
    connection.owesContinue = false;
    Charge(connection);
    connection.phase = Connection::Phase::Sending;
    connection.output =
        status == kServiceUnavailable ? FormatBusyReply().bytes : FormatReply(status, {}, {}, true).bytes;
    connection.movedAt = now;
    connection.closesAfterOutput = true;
    SetDeadline(connection, std::min(connection.deadline, now + kCloseLinger));
    Flush(connection, now);
}

void ConnectionLoop::Flush(Connection& connection, Clock::time_point now) {
    while (true) {
        UnsentOutput unsent(connection);
        if (unsent.count == 0) {
            break;
        }
        msghdr message{.msg_iov = unsent.parts.data(), .msg_iovlen = unsent.count};
        const ssize_t count = ::sendmsg(connection.socket, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            connection.sentBytes += static_cast<size_t>(count);
            connection.movedAt = now;
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            Watch(connection, EPOLLOUT);
            KeepWithinUnsent(now);
            return;
        } else {
            Close(connection);
            return;
        }
    }
    ReleaseOutput(connection);
    AfterReply(connection, now);
}

void ConnectionLoop::AfterReply(Connection& connection, Clock::time_point now) {
    if (connection.closesAfterOutput) {
        // Closing at once could reset the connection before the client has read the reply, if it is still sending.
        if (::shutdown(connection.socket, SHUT_WR) != 0) {
            Close(connection);
            return;
        }
        std::string().swap(connection.input);
        connection.scan = {};
        Charge(connection);
        connection.phase = Connection::Phase::Closing;
        SetDeadline(connection, std::min(connection.deadline, now + kCloseLinger));
        Watch(connection, EPOLLIN);
        return;
    }
    connection.phase = Connection::Phase::Reading;
    connection.isKeptAlive = true;
    connection.heardFrom = now + kChanceToAskAgain;
    SetDeadline(connection, now + (connection.input.empty() ? limits.idle : limits.request));
    Watch(connection, EPOLLIN);
    if (connection.socket >= 0) {
        Advance(connection, now);
    }
}

void ConnectionLoop::Charge(Connection& connection, size_t serving) {
    // A large request that has gone, with whatever a worker made of it, leaves memory to give back.
    const size_t released = requestRoom.Charge(connection, serving);
    releasedBytes += released;
    requestsReleasedBytes += released;
}

void ConnectionLoop::KeepWithinBuffer(Clock::time_point now) {
    while (Connection* refused = requestRoom.NextToRefuse(connections, now)) {
        Refuse(*refused, kServiceUnavailable, now);
    }
}

void ConnectionLoop::KeepWithinUnsent(Clock::time_point now) {
    while (Connection* closed = replyRoom.NextToClose(connections, now, kFreeBytes)) {
        Close(*closed);
    }
}

void ConnectionLoop::MakeRoom(Clock::time_point now) {
    // The least room first, so that a player's read of his own row never waits behind the room of a far larger one
    // that a flood of large reads holds; of those that want as much, the one that came first.
    std::ranges::stable_sort(waitingForRoom, {}, &Connection::roomWanted);
    std::optional<std::vector<Connection*>> stalled;
    size_t closed = 0;
    roomLookAt = Clock::time_point::max();
    for (size_t at = 0; at < waitingForRoom.size();) {
        Connection& waiting = *waitingForRoom[at];
        if (replyRoom.Memory().Fits(waiting.roomWanted)) {
            waitingForRoom.erase(waitingForRoom.begin() + static_cast<std::ptrdiff_t>(at));
            // The room is counted at once, so that no request that comes later takes it first.
            Request request{.head = waiting.retry->head, .body = waiting.retry->body};
            request.charge = ReplyMemory::Charge(replyRoom.Memory());
            request.charge.Grant(waiting.roomWanted);
            HandToWorker(waiting, std::move(request));
            continue;
        }
        if (!stalled) {
            stalled = StalledOrder(connections, now, Connection::Phase::Sending);
        }
        if (closed < stalled->size()) {
            Close(*(*stalled)[closed++]);
            continue;
        }
        const Clock::time_point givesUp = waiting.waitsForRoomSince + kRoomWait;
        if (now >= givesUp) {
            waitingForRoom.erase(waitingForRoom.begin() + static_cast<std::ptrdiff_t>(at));
            waiting.retry.reset();
            waiting.waitsForRoomSince = {};
            Refuse(waiting, kServiceUnavailable, now);
            continue;
        }
        roomLookAt = std::min(roomLookAt, givesUp);
        ++at;
    }
    if (waitingForRoom.empty()) {
        return;
    }
    // Until a reply that is going out may have stalled, or a wait is over; room that a reply leaves as it goes is
    // looked for at the end of that turn.
    for (const std::unique_ptr<Connection>& connection : connections) {
        if (IsOpen(connection) && connection->phase == Connection::Phase::Sending) {
            roomLookAt = std::min(roomLookAt, StallsAt(*connection));
        }
    }
    roomLookAt = std::max(roomLookAt, now + std::chrono::milliseconds(1));
    SetExpiry(roomLookAt);
}

void ConnectionLoop::Watch(Connection& connection, uint32_t interest) {
    if (connection.interest == interest || connection.socket < 0) {
        return;
    }
    epoll_event event{.events = interest, .data = {.u64 = reinterpret_cast<uint64_t>(&connection)}};
    const int operation = connection.interest == 0 ? EPOLL_CTL_ADD : interest == 0 ? EPOLL_CTL_DEL : EPOLL_CTL_MOD;
    if (::epoll_ctl(poller, operation, connection.socket, &event) != 0) {
        Close(connection);
        return;
    }
    connection.interest = interest;
}

void ConnectionLoop::Close(Connection& connection) {
    ::close(connection.socket);
    connection.socket = -1;
    connection.interest = 0;
    const size_t released = requestRoom.Release(connection);
    releasedBytes += released;
    requestsReleasedBytes += released;
    ReleaseOutput(connection);
}

void ConnectionLoop::ReleaseOutput(Connection& connection) {
    releasedBytes += connection.output.capacity();
    std::string().swap(connection.output);
    releasedBytes += replyRoom.LetGoShared(connection.sharedOutput);
    connection.sentBytes = 0;
    connection.replyCharge = {};
}

void ConnectionLoop::GiveBackMemory(Clock::time_point now) {
    if (releasedBytes < kTrimAfterBytes) {
        return;
    }
    // Uploads refused for the room leave what of them had arrived, and those served what was made of them, which may be
    // much within a second; replies, which a prompt reader of large rows leaves as often, wait for the next time.
    if (now < nextTrim && requestsReleasedBytes < kTrimAtOnceBytes) {
        SetExpiry(nextTrim);
        return;
    }
    releasedBytes = 0;
    requestsReleasedBytes = 0;
    nextTrim = now + kTrimInterval;
    ::malloc_trim(0);
}

void ConnectionLoop::Dispatch(Connection& connection, Clock::time_point now) {
    Request request = TakeRequest(connection);
    request.charge = ReplyMemory::Charge(replyRoom.Memory());
    // A request without a large body is kept, so that it can be served again once there is room for its reply.
    if (request.body.size() <= kFreeBytes) {
        connection.retry = std::make_unique<Request>(Request{.head = request.head, .body = request.body});
    } else {
        // What a worker makes of a large body counts from the moment it is whole: the requests still arriving make way
        // for it, and past the room all the same, beside what the workers already have, it is refused.
        connection.phase = Connection::Phase::Serving;
        Charge(connection, ServingBytes(request));
        KeepWithinBuffer(now);
        if (requestRoom.IsOverCapBeside(connection)) {
            Refuse(connection, kServiceUnavailable, now);
            return;
        }
    }
    HandToWorker(connection, std::move(request));
}

void ConnectionLoop::HandToWorker(Connection& connection, Request request) {
    // The body, and what the worker makes of it, count against the buffer until the reply has been made.
    Charge(connection, ServingBytes(request));
    Watch(connection, 0);
    if (connection.socket < 0) {
        return;
    }
    connection.phase = Connection::Phase::Serving;
    connection.deadline = Clock::time_point::max();
    // Shared, since a task must be copyable and the request's charge cannot be.
    workers.Run([this, served = &connection, request = std::make_shared<Request>(std::move(request))] {
        Reply reply = serve(std::move(*request));
        {
            const std::scoped_lock lock(returnedMutex);
            returned.emplace_back(served, std::move(reply));
        }
        Signal(wakeSignal);
    });
}

void ConnectionLoop::TakeBack(Clock::time_point now) {
    std::vector<std::pair<Connection*, Reply>> back;
    {
        const std::scoped_lock lock(returnedMutex);
        back.swap(returned);
    }
    for (auto& [connection, reply] : back) {
        Charge(*connection);
        if (reply.roomWanted > 0 && connection->retry) {
            // It waits as it is served, and holds no worker meanwhile.
            if (connection->waitsForRoomSince == Clock::time_point()) {
                connection->waitsForRoomSince = now;
            }
            connection->roomWanted = reply.roomWanted;
            waitingForRoom.push_back(connection);
            continue;
        }
        connection->retry.reset();
        connection->waitsForRoomSince = {};
        connection->phase = Connection::Phase::Sending;
        connection->output = std::move(reply.bytes);
        connection->sharedOutput = std::move(reply.shared);
        replyRoom.HoldShared(connection->sharedOutput);
        connection->movedAt = now;
        connection->closesAfterOutput = reply.closes;
        // What the worker reserved while it made the reply gives way to what the reply holds.
        connection->replyCharge = std::move(reply.charge);
        connection->replyCharge.Set(connection->output.size());
        SetDeadline(*connection, now + limits.reply);
        Flush(*connection, now);
    }
}

void ConnectionLoop::SetDeadline(Connection& connection, Clock::time_point deadline) {
    connection.deadline = deadline;
    SetExpiry(deadline);
}

void ConnectionLoop::SetExpiry(Clock::time_point when) {
    nextExpiry = std::min(nextExpiry, when);
}

int ConnectionLoop::ExpireAndNextWaitMs(Clock::time_point now) {
    if (now >= nextExpiry) {
        nextExpiry = Clock::time_point::max();
        for (const std::unique_ptr<Connection>& connection : connections) {
            if (!IsOpen(connection) || connection->phase == Connection::Phase::Serving) {
                continue;
            }
            if (connection->deadline <= now && IsIdle(*connection) && HasUnread(*connection)) {
                // Its next request came in time, and only a busy loop has not read it yet: the request's own deadline
                // counts from its first byte.
                SetDeadline(*connection, now + limits.request);
            } else if (connection->deadline <= now) {
                Close(*connection);
            } else {
                SetExpiry(connection->deadline);
            }
        }
        std::erase_if(connections, [](const std::unique_ptr<Connection>& c) { return !IsOpen(c); });
        if (acceptResumes != Clock::time_point() && acceptResumes <= now) {
            ResumeAccepting();
        } else if (acceptResumes != Clock::time_point()) {
            SetExpiry(acceptResumes);
        }
        // What no connection's deadline stands for: memory to give back, and requests that wait for room.
        if (releasedBytes >= kTrimAfterBytes) {
            SetExpiry(nextTrim);
        }
        if (!waitingForRoom.empty()) {
            SetExpiry(roomLookAt);
        }
    }
    if (nextExpiry == Clock::time_point::max()) {
        return -1;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextExpiry - now);
    return static_cast<int>(std::clamp<int64_t>(wait.count(), 0, std::numeric_limits<int>::max()));
}

size_t ConnectionLoop::OpenCount() const {
    return static_cast<size_t>(std::ranges::count_if(connections, IsOpen));
}

} // namespace varnok::server
