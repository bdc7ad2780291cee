#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "server/http/ConnectionLimits.h"
#include "server/http/HttpMessage.h"
#include "server/http/WorkerPool.h"

namespace varnok::server {

/// How far the loop has read the request at the front of a connection's input.
struct RequestScan {
    /// Where the next line of the head, the next chunk's size line or the next line of the trailer starts.
    size_t next = 0;
    /// Where the body starts, once the head's empty line has been read; 0 before.
    size_t headBytes = 0;
    RequestHead head;
    /// The body's length by its `Content-Length`, when it is not in chunks.
    size_t lengthBytes = 0;
    bool isChunked = false;
    /// The chunks' data as far as they have arrived.
    std::string chunkedBody;
    /// Set once the last chunk has been read, and its trailer is read.
    bool isInTrailer = false;
};

/// A client's connection, what it has sent that no request has taken yet, and the reply that it is being sent.
struct Connection {
    using Clock = std::chrono::steady_clock;

    enum class Phase {
        /// Waits for its next request, or for the rest of it.
        Reading,
        /// A worker has its request; nothing is read meanwhile.
        Serving,
        /// Its reply is going out, as fast as the client takes it; nothing is read meanwhile.
        Sending,
        /// Its last reply has gone, and what it still sends is thrown away until it closes.
        Closing,
    };

    int socket = -1;
    Phase phase = Phase::Reading;
    std::string input;
    /// When the request that is arriving must be complete, the reply gone, or an idle connection dropped.
    Clock::time_point deadline;
    RequestScan scan;
    /// The request at the front asked to be invited to send its body, and has not been yet.
    bool owesContinue = false;
    std::string output;
    size_t sentBytes = 0;
    bool closesAfterOutput = false;
    /// What the poller watches it for; 0 when it is not watched.
    uint32_t interest = 0;
    /// What it counts against ConnectionLimits::maxBufferedBytes.
    size_t chargedBytes = 0;
    /// What its reply counts against ConnectionLimits::maxUnsentBytes, from the moment a worker started to make it
    /// until it has gone.
    ReplyMemory::Charge replyCharge;
};

/// Whether what a connection holds starts with a request that can be served without waiting on the client.
struct Frame {
    enum class Kind { Partial, Complete, Refused };

    Kind kind = Kind::Partial;
    /// The HTTP status that refuses the request; 0 when it is closed unanswered.
    int refusal = 0;
    /// The size of the whole request when it is known before it has arrived, or 0.
    size_t wholeBytes = 0;
};

/// Reads the request at the front of the connection's input, from where it left off: its head line by line, strictly,
/// then its body by its length or its chunks. An expectation of "100-continue" is left owed.
Frame FrameRequest(Connection& connection, const ConnectionLimits& limits);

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
    void Accept(Clock::time_point now);
    void Receive(Connection& connection, Clock::time_point now);
    /// Serves, refuses or goes on waiting for the request at the front of the connection.
    void Advance(Connection& connection, Clock::time_point now);
    /// Answers with an HTTP status alone and closes, once the client has had a little time to read it.
    void Refuse(Connection& connection, int status, Clock::time_point now);
    /// Sends what the client takes of the reply without waiting, and goes on with the connection once it has all gone.
    void Flush(Connection& connection, Clock::time_point now);
    /// Counts what the connection holds of requests again; `serving` is the body that a worker has.
    void Charge(Connection& connection, size_t serving = 0);
    /// Refuses the newest requests that hold a share of the buffer, until all together are within it.
    void KeepWithinBuffer(Clock::time_point now);
    /// Closes the connections of the newest large replies, until all replies together are within their cap.
    void KeepWithinUnsent();
    /// Drops the connection's reply, which has gone or will never go.
    void ReleaseOutput(Connection& connection);
    /// Gives the system back the memory of the replies and requests that have gone, once enough have and not too often.
    void GiveBackMemory(Clock::time_point now);
    void Watch(Connection& connection, uint32_t interest);
    void Close(Connection& connection);
    /// Gives a worker the request at the front of the connection.
    void Dispatch(Connection& connection);
    /// Sends the replies that workers are done with.
    void TakeBack(Clock::time_point now);
    void SetDeadline(Connection& connection, Clock::time_point deadline);
    void SetExpiry(Clock::time_point when);
    /// Closes the connections past their deadlines, and returns how long the poller may wait, in milliseconds.
    int ExpireAndNextWaitMs(Clock::time_point now);
    size_t OpenCount() const;
    /// False when every connection has a request in service.
    bool EvictLongestWaiting();

    const ConnectionLimits limits;
    /// What the replies hold, those that workers are making included, until their clients have taken them.
    ReplyMemory replyMemory;
    const Serve serve;
    const int listening;
    const int poller;
    const int wakeSignal;
    const int stopSignal;
    /// Every open connection, owned by the loop's thread; a worker only borrows one while it serves it.
    std::vector<std::unique_ptr<Connection>> connections;
    Clock::time_point nextExpiry = Clock::time_point::max();
    /// Set while no descriptor is left for a new client.
    Clock::time_point acceptResumes;
    /// What the connections hold of requests beyond their free share, the bodies that workers have included.
    size_t bufferedBytes = 0;
    /// What replies and large requests have held since the memory was last given back.
    size_t releasedBytes = 0;
    Clock::time_point nextTrim;
    std::mutex returnedMutex;
    /// The replies that workers are done with, until the loop sends them.
    std::vector<std::pair<Connection*, Reply>> returned;
    WorkerPool workers;
    std::thread thread;
};

} // namespace varnok::server
