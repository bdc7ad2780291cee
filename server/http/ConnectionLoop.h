#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/http/WorkerPool.h"

namespace varnok::server {

/// A client's connection, and what it has sent that no request has taken yet.
struct Connection {
    using Clock = std::chrono::steady_clock;

    int socket = -1;
    std::string input;
    /// When the request that is arriving must be complete, or when an idle connection is dropped.
    Clock::time_point deadline;
};

/// How long a client may take, and how many may wait.
struct ConnectionLimits {
    /// A kept-alive connection that starts no request within this is closed.
    std::chrono::milliseconds idle{20'000};
    /// From its first byte to its last, body included.
    std::chrono::milliseconds request{15'000};
    /// Sending one reply.
    std::chrono::milliseconds reply{30'000};
    /// Past this, a new client closes the connection that has waited longest without a request in service.
    size_t maxConnections = 4096;
    /// Each serves one request at a time, so this many are answered at once.
    size_t maxWorkers = 256;
    /// A request head without its end beyond this closes the connection.
    size_t maxHeadBytes = 64 * 1024;
    /// A body up to this size arrives before a worker is given the request.
    size_t maxBufferedBody = 8 * 1024 * 1024 + 64 * 1024;
};

/// Whether what a connection holds starts with a request that can be served without waiting on the client.
enum class Framing { Partial, Complete, TooLarge };
Framing FrameRequest(std::string_view input, const ConnectionLimits& limits);

/// Accepts clients and keeps their connections on one thread while they send, so that a client that is idle or slow
/// holds no worker. A request that has arrived whole is served on a worker, then the connection comes back.
class ConnectionLoop {
public:
    /// Answers the requests at the front of the connection's input and leaves the rest; false closes the connection.
    /// It reads on, until `deadline`, only for a body that was not framed by its length.
    using Serve = std::function<bool(Connection&)>;

    /// Takes over a listening socket, and serves until destroyed.
    ConnectionLoop(int listening, ConnectionLimits limits, Serve serve);
    /// Stops accepting, closes the waiting connections, and answers the requests that workers already have.
    ~ConnectionLoop();

    /// Readable once the loop is stopping, so that a worker's wait for a body can end.
    int StopSignal() const { return stopSignal; }
    const ConnectionLimits& Limits() const { return limits; }

private:
    void Run();
    void Accept(Connection::Clock::time_point now);
    void Receive(Connection& connection, Connection::Clock::time_point now);
    void Watch(Connection& connection, Connection::Clock::time_point now);
    void Close(Connection& connection);
    void TakeBack(Connection::Clock::time_point now);
    /// Closes connections past their deadlines; returns the time until the next one.
    int ExpireAndNextWaitMs(Connection::Clock::time_point now);
    bool EvictLongestWaiting();
    void Dispatch(Connection& connection);

    const ConnectionLimits limits;
    const Serve serve;
    const int listening;
    const int poller;
    const int wakeSignal;
    const int stopSignal;
    /// Owned by the loop's thread, except those handed to a worker.
    std::vector<std::unique_ptr<Connection>> waiting;
    std::mutex returnedMutex;
    std::vector<std::unique_ptr<Connection>> returned;
    bool isStopping = false;
    WorkerPool workers;
    std::thread thread;
};

} // namespace varnok::server
