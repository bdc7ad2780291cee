/*
 * Reads the command line, checks that the game can start, and then runs it until the engine stops.
 * Refusals and exceptions derived from std::exception end as one line on the error stream and a
 * failing exit code. The data folder and the extra certificates are set before the game is
 * constructed, so that its start-up already finds them.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "base/Paths.h"
#include "engine/services/TrustedCertificates.h"
#include "engine/view/quick/WindowSystem.h"
#include "net/ServerAddress.h"

namespace {

/// Said before anything starts, rather than later by the sign-in or by Qt's abort.
std::optional<std::string> WhyNotStart(const varnok::GameOptions& options) {
    // The address is checked only when --server was given; otherwise the window system alone
    // decides.
    if (options.serverUrl) {
        if (const std::optional<std::string> reason = varnok::WhyNotServerAddress(*options.serverUrl)) {
            return fmt::format("--server {}: {}", *options.serverUrl, *reason);
        }
    }
    return varnok::WhyNoWindowSystem();
}

} // namespace

int main(int argc, char** argv) {
    using namespace varnok;

    GameOptions options{.engine = {.display = {.headless = false, .title = "Varnok", .iconSprite = "Icon_App"}}};
    // Stays empty when its option is not given, and is passed on that way, as is the certificate
    // path.
    std::string dataFolder;
    std::string trustedCertificates;

    CLI::App commandLine("Varnok, an idle martial-arts role-playing game.");
    commandLine.add_option("--data", dataFolder, "Keep the progress, the settings and the cache in this folder")
        ->type_name("DIR");
    commandLine.add_option("--server", options.serverUrl, "Play on this server instead of the built-in one")
        ->type_name("URL");
    commandLine
        .add_option("--trust", trustedCertificates,
                    "Also trust the certificate authorities in this PEM file, such as the one that signed the server's")
        ->type_name("FILE");
    // The macro returns from main by itself, both for a faulty command line and after printing the
    // help, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    if (const std::optional<std::string> refusal = WhyNotStart(options)) {
        std::cerr << "varnok: " << *refusal << '\n';
        return EXIT_FAILURE;
    }
    try {
        Paths::SetUserRoot(dataFolder);
        TrustCertificates(trustedCertificates);
        // The game is a temporary that lives until Run has returned, and it is destroyed before a
        // handler below prints the failure.
        Game(options).GetEngine().Run();
    } catch (const std::exception& failure) {
        std::cerr << "varnok: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
