#include <iostream>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "base/Paths.h"

int main(int argc, char** argv) {
    using namespace varnok;

    GameOptions options{.engine = {.display = {.headless = false, .title = "Varnok", .iconSprite = "Icon_App"}}};
    std::string dataFolder;

    CLI::App commandLine("Varnok, an idle martial-arts role-playing game.");
    commandLine.add_option("--data", dataFolder, "Keep the progress, the settings and the cache in this folder")
        ->type_name("DIR");
    commandLine.add_option("--server", options.serverUrl, "Play on this server instead of the built-in one")
        ->type_name("URL");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Paths::SetUserRoot(dataFolder);
        Game(options).GetEngine().Run();
    } catch (const std::exception& failure) {
        std::cerr << "varnok: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
