#include "tools/server-bench/StalledUploads.h"

#include <future>
#include <optional>

#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Json.h"
#include "protocol/ServerPaths.h"
#include "protocol/WriteToken.h"
#include "protocol/ZRNetAPI.h"
#include "server/CompanionServer.h"
#include "tools/server-bench/LargeRows.h"

namespace varnok::server {
namespace {

constexpr double kMegabyte = 1024 * 1024;

/// A guest, signed in, who saves and reads his inventory as multipart forms, which escape nothing.
class Guest {
public:
    explicit Guest(const std::string& address) : http(address) {
        http.set_keep_alive(true);
        http.set_read_timeout(std::chrono::minutes(2));
        const Json guest = Json::Parse(http.Post(std::string(ServerPaths::kSdkGuest))->body);
        identity = Json::Object({{"hid", guest["hid"]}, {"did", guest["did"]}});
        const Json login = Json::Object({{"hid", guest["hid"].Dump()}, {"did", guest["did"]}, {"sk", guest["token"]}});
        const Json row = Json::Parse(Command(ZRNetAPI::GM_LOGIN, login))["returnValue"]["row"];
        identity.Set("sk", row["sk"]).Set("usn", row["sn"]);
    }

    /// The whole request that saves the row, ending its connection once answered.
    std::string SaveRequest(const std::string& row) const {
        const std::string body = Form(ZRNetAPI::DB_UPDATE, Signed(row));
        return fmt::format(
            "POST {} HTTP/1.1\r\nHost: a\r\nConnection: close\r\nContent-Type: multipart/form-data; boundary=b\r\n"
            "Content-Length: {}\r\n\r\n{}",
            ServerPaths::kCommands, body.size(), body);
    }

    /// The HTTP status of a save of the row on the kept-alive connection.
    int Save(const std::string& row) {
        const httplib::Result result =
            http.Post(std::string(ServerPaths::kCommands), Form(ZRNetAPI::DB_UPDATE, Signed(row)), kMultipart);
        return result ? result->status : 0;
    }

    /// Whether the stored inventory is the row, byte for byte as the server writes it.
    bool HoldsWhole(const std::string& row) {
        const Json rows = Json::Parse(
            Command(ZRNetAPI::DB_PRIVATE_CONTENTS, Json(identity).Set("table", kTable)))["returnValue"]["rows"];
        return rows.Size() == 1 && rows.Elements().front() == Json::Parse(row);
    }

private:
    static constexpr std::string_view kTable = "InventoryData";
    static constexpr const char* kMultipart = "multipart/form-data; boundary=b";

    Json Signed(const std::string& row) const {
        Json fields = identity;
        fields.Set("table", kTable).Set("field_data", row).Set("curtime", "0");
        return fields.Set("token", MakeWriteToken(identity["usn"].AsLong(), "0", row));
    }

    static std::string Form(const ZRNetAPI& command, const Json& fields) {
        return fmt::format(
            "--b\r\nContent-Disposition: form-data; name=\"request\"\r\n\r\n{}\r\n"
            "--b\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\n{}\r\n--b--\r\n",
            command.ToString(), fields.Dump());
    }

    std::string Command(const ZRNetAPI& command, const Json& fields) {
        const httplib::Result result =
            http.Post(std::string(ServerPaths::kCommands), Form(command, fields), kMultipart);
        return result ? result->body : std::string();
    }

    httplib::Client http;
    Json identity;
};

/// Whether a reply refuses for want of room as the protocol says: 503 with a command's reply, and a Retry-After.
bool IsBusyReply(const std::string& reply) {
    const size_t bodyStart = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 503 ") || bodyStart == std::string::npos ||
        reply.find("\r\nRetry-After: ") > bodyStart) {
        return false;
    }
    try {
        const Json body = Json::Parse(reply.substr(bodyStart + 4));
        return body["statusCode"].AsInt() == 503 && !body["message"].AsString().empty();
    } catch (const JsonError&) {
        return false;
    }
}

/// Sends the whole request on a connection of its own, and reads what comes until the server closes it.
std::string Exchange(int port, std::string_view request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string received;
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // One refused before it has sent all is read all the same.
        for (ssize_t sent = 0; !request.empty() && sent >= 0; request.remove_prefix(static_cast<size_t>(sent))) {
            sent = ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        }
        char buffer[4096];
        for (ssize_t count = 0; (count = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) {
            received.append(buffer, static_cast<size_t>(count));
        }
    }
    ::close(socket);
    return received;
}

std::string Load() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one;
    std::string five;
    loadavg >> one >> five;
    return fmt::format("load {} {}", one, five);
}

} // namespace

void MeasureSimultaneousLargeSaves(int guestCount) {
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, std::max<rlim_t>(limit.rlim_cur, 4 * guestCount + 256));
    ::setrlimit(RLIMIT_NOFILE, &limit);
    const std::string row = LargeRow(8'000'000);
    std::vector<Guest> guests;
    std::vector<std::string> saves;
    for (int i = 0; i < guestCount; ++i) {
        saves.push_back(guests.emplace_back(server->Address()).SaveRequest(row));
    }
    const double before = static_cast<double>(ResidentBytes()) / kMegabyte;
    ForgetResidentPeak();
    std::vector<std::future<std::string>> replies;
    for (const std::string& save : saves) {
        replies.push_back(
            std::async(std::launch::async, [port = server->Port(), &save] { return Exchange(port, save); }));
    }
    int stored = 0;
    int readWhole = 0;
    int busy = 0;
    for (int i = 0; i < guestCount; ++i) {
        const std::string reply = replies[static_cast<size_t>(i)].get();
        stored += reply.starts_with("HTTP/1.1 200 ") ? 1 : 0;
        busy += IsBusyReply(reply) ? 1 : 0;
        readWhole += reply.starts_with("HTTP/1.1 200 ") && guests[static_cast<size_t>(i)].HoldsWhole(row) ? 1 : 0;
    }
    const double peak = static_cast<double>(PeakResidentBytes()) / kMegabyte;
    fmt::print(
        "{} guests saving 8 MB rows at once: {} stored, {} of them read back whole; {} answered 503 with a reply and a "
        "Retry-After, {} otherwise; resident {:.0f} MB before, the requests that they send included, and {:.0f} MB "
        "more "
        "at the peak ({})\n",
        guestCount, stored, readWhole, busy, guestCount - stored - busy, before, peak - before, Load());
}

void MeasureSavesBesideStalledUploads(int stalledCount, int secondsEach) {
    const TemporaryFolder folder;
    std::optional<CompanionServer> server(ServerOptions{.dataFolder = folder.Path()});
    const std::string stalledHead =
        "POST /main.php HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=b\r\n"
        "Content-Length: 8388000\r\n\r\n";
    for (const size_t bytes : {size_t{67'793}, size_t{200 * 1024}, size_t{1024 * 1024}}) {
        Guest player(server->Address());
        const std::string row = LargeRow(bytes);
        int saves = 0;
        int refused = 0;
        {
            NonReaders stalled(server->Port(), stalledCount, stalledHead, std::chrono::seconds(14));
            stalled.WaitUntilOpen();
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(secondsEach);
            for (; std::chrono::steady_clock::now() < end; ++saves) {
                refused += player.Save(row) == 200 ? 0 : 1;
            }
        }
        fmt::print("{:.0f} KB saves beside {} uploads that announce 8 MB and stall, for {} s: {} refused of {} ({})\n",
                   static_cast<double>(bytes) / 1024, stalledCount, secondsEach, refused, saves, Load());
    }
}

} // namespace varnok::server
