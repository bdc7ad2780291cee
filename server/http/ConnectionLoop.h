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

/// A client's connection, and what it has sent that no request has taken yet.
struct Connection {
    using Clock = std::chrono::steady_clock;

    int socket = -1;
    std::string input;
    /// When the request that is arriving must be complete, or when an idle connection is dropped.
    Clock::time_point deadline;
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
    using Serve = std::function<bool(Connection&, const ConnectionLoop&)>;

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
    std::mutex returnedMutex;
    /// The connections that workers are done with, until the loop watches them again.
    std::vector<std::unique_ptr<Connection>> returned;
    WorkerPool workers;
    std::thread thread;
};

} // namespace varnok::server
