#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/http/Connection.h"
#include "server/http/ConnectionLimits.h"
#include "server/http/HttpMessage.h"
#include "server/http/ReplyRoom.h"
#include "server/http/RequestFraming.h"
#include "server/http/RequestRoom.h"
#include "server/http/WorkerPool.h"

namespace varnok::server {

/// Accepts clients and keeps their connections on one thread while they send and while their replies go out, so that a
/// client that is idle, slow or does not read holds no worker. A request that has arrived whole is served on a worker,
/// which hands the loop its reply; the connection's next request is read once that reply has gone.
class ConnectionLoop {
public:
    /// Answers a request. It runs on a worker, and must not throw.
    using Serve = std::function<Reply(Request)>;

    /// Takes over a listening socket, and serves until destroyed.
    ConnectionLoop(int listening, ConnectionLimits limits, Serve serve);
    /// Stops accepting, closes the connections, and answers, as far as the clients take it at once, the requests that
    /// workers already have.
    ~ConnectionLoop();

private:
    using Clock = Connection::Clock;

    void Run();
    /// Takes a few newcomers, each in a connection's room when none is left, and pauses when no connection can give
    /// way yet.
    void Accept(Clock::time_point now);
    /// Stops taking newcomers until `until`, or until a connection has left when `untilOneLeaves`; meanwhile they wait
    /// in the system's queue.
    void PauseAccepting(Clock::time_point until, bool untilOneLeaves);
    void ResumeAccepting();
    void Receive(Connection& connection, Clock::time_point now);
    /// Serves, refuses or goes on waiting for the request at the front of the connection.
    void Advance(Connection& connection, Clock::time_point now);
    /// Answers with an HTTP status alone and closes, once the client has had a little time to read it.
    void Refuse(Connection& connection, int status, Clock::time_point now);
    /// Sends what the client takes of the reply without waiting, and goes on with the connection once it has all gone.
    void Flush(Connection& connection, Clock::time_point now);
    /// Once a reply has gone: the connection closes if it was to, or else waits for its next request.
    void AfterReply(Connection& connection, Clock::time_point now);
    /// Counts what the connection holds of requests again; `serving` is the body that a worker has.
    void Charge(Connection& connection, size_t serving = 0);
    /// Refuses the requests that hold a share of the buffer and have stalled, the longest stalled first, and then the
    /// newest, until all together are within it; but never the one that alone holds a share.
    void KeepWithinBuffer(Clock::time_point now);
    /// Closes the connections whose replies have stalled, the longest stalled first, until all replies together are
    /// within their cap; then, if they are still past it, those of the newest large replies.
    void KeepWithinUnsent(Clock::time_point now);
    /// Serves again the requests that waited for room for their replies, those that want the least first, as room is
    /// found for them: the replies that have stalled make way, the longest stalled first. A request refused once it has
    /// waited long enough is answered 503.
    void MakeRoom(Clock::time_point now);
    /// Drops the connection's reply, which has gone or will never go.
    void ReleaseOutput(Connection& connection);
    /// Gives the system back the memory of the replies and requests that have gone, once enough have and not too often.
    void GiveBackMemory(Clock::time_point now);
    void Watch(Connection& connection, uint32_t interest);
    void Close(Connection& connection);
    /// Gives a worker the request at the front of the connection.
    void Dispatch(Connection& connection, Clock::time_point now);
    /// Gives a worker the request, which it serves within what its charge counts.
    void HandToWorker(Connection& connection, Request request);
    /// Sends the replies that workers are done with.
    void TakeBack(Clock::time_point now);
    void SetDeadline(Connection& connection, Clock::time_point deadline);
    void SetExpiry(Clock::time_point when);
    /// Closes the connections past their deadlines, and returns how long the poller may wait, in milliseconds.
    int ExpireAndNextWaitMs(Clock::time_point now);
    size_t OpenCount() const;
    const ConnectionLimits limits;
    /// What the replies hold, those that workers are making included, until their clients have taken them.
    ReplyRoom replyRoom;
    const Serve serve;
    const int listening;
    const int poller;
    const int wakeSignal;
    const int stopSignal;
    /// Every open connection, owned by the loop's thread; a worker only borrows one while it serves it.
    std::vector<std::unique_ptr<Connection>> connections;
    Clock::time_point nextExpiry = Clock::time_point::max();
    /// Set while accepting pauses: no descriptor is left, or no connection can give way to a newcomer yet.
    Clock::time_point acceptResumes;
    /// Accepting resumes as soon as a connection has left.
    bool resumesOnLeave = false;
    /// What the connections hold of requests beyond their free share, with what workers make of them.
    RequestRoom requestRoom;
    /// What replies and large requests have held since the memory was last given back.
    size_t releasedBytes = 0;
    /// Of those, what requests held, with what workers made of them.
    size_t requestsReleasedBytes = 0;
    Clock::time_point nextTrim;
    std::mutex returnedMutex;
    /// The replies that workers are done with, until the loop sends them.
    std::vector<std::pair<Connection*, Reply>> returned;
    /// Those whose replies found no room, until there is room for them or they are refused.
    std::deque<Connection*> waitingForRoom;
    /// When those that wait for room are next looked at, beside the turns in which replies leave room.
    Clock::time_point roomLookAt = Clock::time_point::max();
    WorkerPool workers;
    std::thread thread;
};

} // namespace varnok::server
