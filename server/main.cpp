#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>
#include <unistd.h>

#include "base/Paths.h"
#include "server/CompanionServer.h"
#include "server/DescriptorBudget.h"
#include "server/Operator.h"
#include "server/Restore.h"
#include "server/ServerOutput.h"

namespace {

using namespace varnok::server;

constexpr int kDefaultPort = 8080;
constexpr int kMaxPostDays = 3650;
/// What the output may still take once the server has been told to stop, of the two seconds in which it stops.
constexpr auto kOutputPatience = std::chrono::milliseconds(500);

/// The options that name a player.
struct PlayerOptions {
    CLI::Option_group* AddTo(CLI::App& command) {
        CLI::Option_group* group = command.add_option_group("player");
        group->add_option("--to", nickname, "The player's nickname, in any case");
        group->add_option("--player", hid, "The platform player id");
        group->require_option(1);
        return group;
    }

    std::optional<int64_t> Resolve(const Operator& console) const {
        return nickname ? console.FindPlayer(*nickname) : hid;
    }

    std::optional<std::string> nickname;
    std::optional<int64_t> hid;
};

/// The options that describe a post.
struct LetterOptions {
    void AddTo(CLI::App& command) {
        CLI::Option_group* gift = command.add_option_group("gift");
        gift->add_option("--coin", coin, "A coin kind, such as Gem");
        gift->add_option("--item", item, "An equipment drop id");
        gift->add_option("--gacha", gacha, "A box of the GachaBox chart");
        gift->add_option("--reward", rewards, "MAIN:SUB:VALUE, such as Coin:Gold:1000; may be repeated")
            ->delimiter(':');
        gift->require_option(1);
        command.add_option("--count", count, "How many coins or draws")->capture_default_str();
        command.add_option("--icon", icon, "The sprite of a post with --reward")->capture_default_str();
        command.add_option("--content", content, "The post's text, as a key of the String chart")
            ->capture_default_str();
        command.add_option("--days", days, "Days until it expires")
            ->check(CLI::Range(1, kMaxPostDays))
            ->capture_default_str();
    }

    Letter ToLetter() const {
        Letter letter{.content = content, .lifetime = std::chrono::days(days)};
        if (coin) {
            letter.gift = CoinGift{*coin, count};
        } else if (item) {
            letter.gift = ItemGift{*item};
        } else if (gacha) {
            letter.gift = GachaGift{*gacha, count};
        } else {
            RewardListGift list{.icon = icon};
            for (const auto& [mainType, subType, value] : rewards) {
                list.rewards.push_back({mainType, subType, value});
            }
            letter.gift = list;
        }
        return letter;
    }

    std::optional<std::string> coin;
    std::optional<int> item;
    std::optional<std::string> gacha;
    std::vector<std::tuple<std::string, std::string, int>> rewards;
    int64_t count = 1;
    std::string icon = "LegendBox";
    std::string content = Letter().content;
    int days = static_cast<int>(Letter().lifetime.count());
};

/// Empty for an address that the game can link to: "http://" or "https://", a host, and no blanks or control
/// characters.
std::string IsWebAddress(const std::string& text) {
    const bool hasScheme = text.starts_with("https://") || text.starts_with("http://");
    const bool isPlain = std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c != 0x7f; });
    if (!hasScheme || !isPlain || text.ends_with("://")) {
        return "an address such as https://chat.example/chat/";
    }
    return {};
}

/// How many connections the server can hold at once, when the system lets it open too few files for all that it would;
/// otherwise empty.
std::string WhatItHolds(const ServerOptions& options, size_t needed) {
    const DescriptorBudget budget(options.chatPort.has_value());
    const size_t connections = budget.HttpConnections(options.connections.maxConnections);
    const size_t links = options.chatPort ? budget.ChatLinks(options.chat.maxLinks) : 0;
    if (connections == options.connections.maxConnections && (!options.chatPort || links == options.chat.maxLinks)) {
        return {};
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return fmt::format(
        "\nIt can hold {} connections and {} chat links at once, not {} and {}, since the system lets it open {} "
        "files: "
        "raise the hard limit on open files to {} (ulimit -Hn, or LimitNOFILE= for a service) for all of them",
        connections, links, options.connections.maxConnections, options.chat.maxLinks, limit.rlim_cur, needed);
}

/// A descriptor that the server was started without would be taken by the first file or socket that it opens, and the
/// lines of its output would go there.
void KeepOutputsOpen() {
    for (const int descriptor : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) != -1) {
            continue;
        }
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (nowhere >= 0 && nowhere != descriptor) {
            ::dup2(nowhere, descriptor);
            ::close(nowhere);
        }
    }
}

/// Ends the process once the store is closed, the folder let go and the output given its time, whatever it takes.
[[noreturn]] void Serve(ServerOptions options) {
    // Blocked before the server's threads start, so that they inherit the mask and only this thread takes the signal.
    // A closed terminal sends SIGHUP, whose default would end the process without closing the store.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int stop : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&stopSignals, stop);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A limit on file sizes then fails the write, as a full disk does, instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // An output whose reader has gone fails the write instead of ending the process, and a terminal that stops the
    // output of a job in the background lets it through instead of stopping the process, where no SIGTERM reaches it.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGTTOU, SIG_IGN);
    KeepOutputsOpen();

    // A stock session lets a process open 1,024 files; the server uses no select(), which could not watch more.
    const size_t chatLinks = options.chatPort ? options.chat.maxLinks : 0;
    const size_t needed = DescriptorBudget::LimitFor(options.connections.maxConnections, chatLinks);
    DescriptorBudget::RaiseLimit(needed);

    // Its operator reads who came on its output, which nothing writes through stdio once it serves, so that no exit
    // waits on stdio's lock or flush.
    ServerOutput output(STDOUT_FILENO, STDERR_FILENO);
    options.tellPlayers = [&output](const std::string& line) { output.Write(line); };
    std::chrono::steady_clock::time_point stopped;
    {
        const CompanionServer server(options);
        // In one write, so that whoever reads that the server is ready has read all that it says as it starts.
        output.Write(fmt::format("Varnok server listening on {}\nIts chat is on port {}{}", server.Address(),
                                 server.ChatPort(), WhatItHolds(options, needed)));
        int received = 0;
        sigwait(&stopSignals, &received);
        stopped = std::chrono::steady_clock::now();
    }
    output.Stop(stopped + kOutputPatience);
    // Not exit(), which would flush stdio's streams and run what the libraries left for it, beside a writer that may
    // still be inside a write to an output that takes nothing.
    ::_exit(EXIT_SUCCESS);
}

/// The program's options and sub-commands.
class CommandLine {
public:
    CommandLine() {
        app.fallthrough();
        app.require_subcommand(0, 1);
        app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
        app.add_option("--port", options.port, "The port; 0 takes a free one")
            ->check(CLI::Range(0, 65535))
            ->capture_default_str();
        app.add_option("--chat-port", chatPort, "The chat's port, by default the next one; 0 takes a free one")
            ->check(CLI::Range(0, 65535));
        app.add_option("--chat-url", options.chatUrl,
                       "The chat's address that the players are given, for a proxy that serves it elsewhere than at "
                       "/chat/ of the server's own address")
            ->type_name("URL")
            ->check(IsWebAddress);
        app.add_option("--data", options.dataFolder, "The data folder; by default ~/.local/share/varnok/standalone");
        AddMail();
        AddCoupon();
        AddMaintenance();
        AddBarring();
        AddAnnouncement();
        AddBackup();
        AddRestore();
    }

    int Run(int argc, char** argv) {
        CLI11_PARSE(app, argc, argv);
        if (app.get_subcommands().empty()) {
            options.dataFolder = DataFolder();
            options.chatPort = chatPort.value_or(options.port == 0 ? 0 : options.port + 1);
            if (!options.chatUrl.empty() && !options.chatUrl.ends_with('/')) {
                options.chatUrl += '/';
            }
            Serve(options);
        }
        return EXIT_SUCCESS;
    }

private:
    void AddMail() {
        CLI::App* mail = app.add_subcommand("mail", "Post a gift");
        player.AddTo(*mail)->add_flag("--all")->description("Every account");
        letter.AddTo(*mail);
        mail->callback([this] {
            const size_t count = Console().Mail(player.Resolve(Console()), letter.ToLetter());
            fmt::print("Posted to {} {}.\n", count, count == 1 ? "player" : "players");
        });
    }

    void AddCoupon() {
        CLI::App* coupon = app.add_subcommand("coupon", "Make coupon codes");
        coupon->require_subcommand(1);
        CLI::App* add = coupon->add_subcommand("add", "Make a code that each player may redeem once");
        add->add_option("code", couponCode, "The code, of letters, digits and hyphens")->required();
        CLI::Option_group* gift = add->add_option_group("gift");
        gift->add_option("--coin", letter.coin, "A coin kind, such as Gem");
        gift->add_option("--gacha", letter.gacha, "A box of the GachaBox chart");
        gift->require_option(1);
        add->add_option("--count", letter.count, "How many coins or draws")->capture_default_str();
        add->add_option("--uses", couponUses, "How many players may redeem it")->capture_default_str();
        add->callback([this] {
            CouponOffer offer{.code = couponCode, .uses = couponUses};
            if (letter.coin) {
                offer.gift = CoinGift{*letter.coin, letter.count};
            } else {
                offer.gift = GachaGift{*letter.gacha, letter.count};
            }
            Console().AddCoupon(offer);
            fmt::print("Coupon {} can be redeemed {} {}.\n", couponCode, couponUses,
                       couponUses == 1 ? "time" : "times");
        });
    }

    void AddMaintenance() {
        CLI::App* maintenance = app.add_subcommand("maintenance", "Close the game to players, or open it again");
        maintenance->add_option("state", state)->required()->check(CLI::IsMember({"on", "off"}));
        maintenance->add_option("--notice", note, "What the players are told");
        maintenance->callback([this] {
            Console().SetMaintenance(state == "on" ? std::optional(note) : std::nullopt);
            fmt::print("Maintenance is {}.\n", state);
        });
    }

    void AddBarring() {
        CLI::App* bar = app.add_subcommand("bar", "Bar a player from the game");
        player.AddTo(*bar);
        bar->add_option("--reason", note, "What the player is told");
        bar->callback([this] { SetBarred(note); });

        CLI::App* unbar = app.add_subcommand("unbar", "Let a barred player in again");
        player.AddTo(*unbar);
        unbar->callback([this] { SetBarred(std::nullopt); });
    }

    void AddAnnouncement() {
        CLI::App* announce = app.add_subcommand("announce", "Tell everyone in the chat");
        announce->add_option("text", note, "What the players read")->required();
        announce->callback([this] {
            Console().Announce(note);
            fmt::print("The chat's channels hear it within a second.\n");
        });
    }

    void AddBackup() {
        CLI::App* backup = app.add_subcommand("backup", "Copy the database, also while the server runs");
        backup->add_option("file", note, "The copy, a file that does not exist yet")->required();
        backup->callback([this] {
            Console().BackUp(note);
            fmt::print("The players' progress is copied to {}.\n", note);
        });
    }

    void AddRestore() {
        CLI::App* restore = app.add_subcommand("restore", "Go back to a backup, the server stopped");
        restore->add_option("file", note, "A copy that the backup command wrote")->required();
        restore->callback([this] {
            const std::optional<KeptStore> kept = RestoreBackup(DataFolder(), note);
            fmt::print("{} is in place in {}. ", note, DataFolder().string());
            if (!kept) {
                fmt::print("There was no store to replace.\n");
            } else if (kept->companions.empty()) {
                fmt::print("The store it replaced is kept as {}.\n", kept->file.string());
            } else {
                fmt::print("The store it replaced is kept as {}, with its {}.\n", kept->file.string(),
                           fmt::join(kept->companions, " and "));
            }
        });
    }

    void SetBarred(const std::optional<std::string>& reason) const {
        const int64_t hid = player.Resolve(Console()).value();
        Console().SetBarred(hid, reason);
        fmt::print("Player {} is {}.\n", hid, reason ? "barred" : "no longer barred");
    }

    std::filesystem::path DataFolder() const {
        return options.dataFolder.empty() ? varnok::Paths::Data() / "standalone" : options.dataFolder;
    }

    Operator Console() const { return Operator(DataFolder()); }

    CLI::App app{"The Varnok server: it keeps the players' progress, rankings and mail."};
    ServerOptions options{.port = kDefaultPort};
    std::optional<int> chatPort;
    PlayerOptions player;
    LetterOptions letter;
    std::string state;
    std::string note;
    std::string couponCode;
    int64_t couponUses = 1;
};

} // namespace

int main(int argc, char** argv) {
    try {
        return CommandLine().Run(argc, argv);
    } catch (const std::filesystem::filesystem_error& error) {
        if (error.code() != std::errc::permission_denied) {
            fmt::print(stderr, "{}\n", error.what());
        } else {
            fmt::print(stderr,
                       "The user {} may not reach {}: run the command as the user that the server runs as, or name "
                       "a file that this one may reach.\n",
                       UserName(), error.path1().string());
        }
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
