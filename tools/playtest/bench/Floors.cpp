/*
 * Measures two costs beneath a save, a durable SQLite commit and a one-byte exchange over TCP,
 * without the game's work around them. Each timing function sets up its database or connection
 * once, outside the stopwatch, and repeats only the small operation. The round trip needs a second
 * thread, which echoes on the server's end while the calling thread writes and then blocks on the
 * client's.
 */
#include "tools/playtest/bench/Floors.h"

#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/store/Database.h"
#include "tools/playtest/Playtest.h"

namespace varnok {
namespace {

/// A socket that is closed with its owner.
class Socket {
public:
    explicit Socket(int descriptor) : descriptor(descriptor) {
        if (descriptor < 0) {
            throw PlaytestFailure("cannot open a loopback socket");
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(descriptor); }

    int Get() const { return descriptor; }

    /// Waits for the byte, and sends it back; false once the other end has gone.
    bool Echo() const {
        char byte = 0;
        return read(descriptor, &byte, 1) == 1 && write(descriptor, &byte, 1) == 1;
    }

private:
    int descriptor;
};

/// Two connected ends on 127.0.0.1, as a client and a server on one machine are.
struct LoopbackPair {
    LoopbackPair() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof(address);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // Port 0 lets the system pick a free port; getsockname writes the chosen one into the
        // address that connect then uses. The listen queue completes the connection before accept
        // is called, so one thread can make both ends.
        if (bind(listener.Get(), generic, length) != 0 || listen(listener.Get(), 1) != 0 ||
            getsockname(listener.Get(), generic, &length) != 0 || connect(client.Get(), generic, length) != 0) {
            throw PlaytestFailure("cannot connect over loopback");
        }
        server.emplace(accept(listener.Get(), nullptr, nullptr));
        for (const int end : {client.Get(), server->Get()}) {
            const int on = 1;
            setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        }
    }

    Socket listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    Socket client{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    std::optional<Socket> server;
};

} // namespace

double TimeBareCommit(const std::filesystem::path& folder, TimeKind kind, int runs) {
    using server::Database;
    Database database(folder / "bare.db", Database::Mode::Create);
    database.RunScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE cells (id INTEGER PRIMARY KEY, value INTEGER)");
    int64_t value = 0;
    return MedianOf(runs, [&] {
        const Stopwatch watch(kind);
        database.Run("BEGIN IMMEDIATE");
        // The first run stores 1, the second 2, and so on, all in row 1: the table keeps its size
        // while each commit has a new value to write.
        database.Run("REPLACE INTO cells (id, value) VALUES (1, ?)", ++value);
        database.Run("COMMIT");
        return watch.Milliseconds();
    });
}

double TimeLoopbackRoundTrip(TimeKind kind, int runs) {
    // Declared before the thread so that it is destroyed after the join, since the echo reads from
    // its sockets until the shutdown makes that read return nothing.
    LoopbackPair pair;
    std::jthread echo([&pair] {
        while (pair.server->Echo()) {
        }
    });
    // Ends the echo before it is joined, whether the timing succeeds or throws.
    const std::unique_ptr<const Socket, void (*)(const Socket*)> hangUp(
        &pair.client, [](const Socket* client) { shutdown(client->Get(), SHUT_RDWR); });
    return MedianOf(runs, [&] {
        const Stopwatch watch(kind);
        char byte = 'v';
        if (write(pair.client.Get(), &byte, 1) != 1 || read(pair.client.Get(), &byte, 1) != 1) {
            throw PlaytestFailure("the loopback connection broke");
        }
        return watch.Milliseconds();
    });
}

} // namespace varnok
