#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/http/ConnectionLimits.h"
#include "server/http/WorkerPool.h"

namespace varnok::server {

/// How far the loop has followed the chunks of a body that is arriving.
struct ChunkScan {
    /// Where the next chunk's size line, or the next line of the trailer, starts; 0 before the head is read.
    size_t next = 0;
    size_t bodyBytes = 0;
    /// Where the trailer starts, once the last chunk has been read.
    size_t trailerStart = 0;
};

/// A client's connection, and what it has sent that no request has taken yet.
struct Connection {
    using Clock = std::chrono::steady_clock;

    /// Drops the request at the front of the input, which is `bytes` long.
    void Consume(size_t bytes) {
        input.erase(0, bytes);
        scan = {};
    }

    int socket = -1;
    std::string input;
    /// When the request that is arriving must be complete, or when an idle connection is dropped.
    Clock::time_point deadline;
    ChunkScan scan;
    /// The request at the front asked to be invited to send its body, and has not been yet.
    bool owesContinue = false;
    /// It has been answered with a refusal, and what it still sends is thrown away until it closes.
    bool isRefused = false;
    /// What it counts against ConnectionLimits::maxBufferedBytes.
    size_t chargedBytes = 0;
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

/// Frames the request at the front of the connection's input, following its chunks where it left off. It takes out
/// what the server answers for itself: an expectation of "100-continue", which it leaves owed, and a chunked body's
/// trailer.
Frame FrameRequest(Connection& connection, const ConnectionLimits& limits);

/// Accepts clients and keeps their connections on one thread while they send, so that a client that is idle or slow
/// holds no worker. A request that has arrived whole is served on a worker, then the connection comes back.
class ConnectionLoop {
public:
    /// Answers the requests at the front of the connection's input and leaves the rest; false closes the connection.
    /// Every request it is given has arrived whole.
    using Serve = std::function<bool(Connection&, const ConnectionLoop&)>;

    /// Takes over a listening socket, and serves until destroyed.
    ConnectionLoop(int listening, ConnectionLimits limits, Serve serve);
    /// Stops accepting, closes the waiting connections, and answers the requests that workers already have.
    ~ConnectionLoop();

    /// Readable once the loop is stopping, so that a worker's wait to send can end.
    int StopSignal() const { return stopSignal; }
    const ConnectionLimits& Limits() const { return limits; }

private:
    void Run();
    void Accept(Connection::Clock::time_point now);
    void Receive(Connection& connection, Connection::Clock::time_point now);
    /// Serves, refuses or goes on waiting for the request at the front of the connection.
    void Advance(Connection& connection);
    /// Answers with an HTTP status alone, and waits a little for the client to close, so that it reads the answer.
    void Refuse(Connection& connection, int status);
    /// Counts what the connection holds again.
    void Charge(Connection& connection);
    /// Refuses the newest requests that hold a share of the buffer, until all together are within it.
    void KeepWithinBuffer();
    /// Waits for the connection's next bytes; the connection when it is watched, none when it was closed.
    Connection* Watch(std::unique_ptr<Connection> connection, Connection::Clock::time_point now);
    void Close(Connection& connection);
    /// Gives a worker the request at the front of the connection.
    void Dispatch(Connection& connection);
    /// Watches again the connections that workers are done with.
    void TakeBack(Connection::Clock::time_point now);
    void SetDeadline(Connection& connection, Connection::Clock::time_point deadline);
    void SetExpiry(Connection::Clock::time_point when);
    /// Closes the connections past their deadlines, and returns how long the poller may wait, in milliseconds.
    int ExpireAndNextWaitMs(Connection::Clock::time_point now);
    size_t OpenCount() const;
    /// False when every connection has a request in service.
    bool EvictLongestWaiting();

    const ConnectionLimits limits;
    const Serve serve;
    const int listening;
    const int poller;
    const int wakeSignal;
    const int stopSignal;
    /// The connections that wait for bytes, owned by the loop's thread. One handed to a worker leaves a null.
    std::vector<std::unique_ptr<Connection>> waiting;
    Connection::Clock::time_point nextExpiry = Connection::Clock::time_point::max();
    /// Set while no descriptor is left for a new client.
    Connection::Clock::time_point acceptResumes;
    std::atomic<size_t> busyCount = 0;
    /// What the connections hold beyond their free share, those with workers included.
    std::atomic<size_t> bufferedBytes = 0;
    std::mutex returnedMutex;
    /// The connections that workers are done with, until the loop watches them again.
    std::vector<std::unique_ptr<Connection>> returned;
    WorkerPool workers;
    std::thread thread;
};

} // namespace varnok::server
