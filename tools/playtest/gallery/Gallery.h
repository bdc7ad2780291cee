#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/playtest/Playtest.h"

namespace varnok {

/// One walk through the game in one language, taking pictures on the way.
class Tour {
public:
    Tour(Playtest& game, std::filesystem::path folder, std::vector<std::string>& faults)
        : game(game), folder(std::move(folder)), faults(faults) {}

    /// Writes `name`.png, and notes each text on the screen that does not fit its box.
    void Shot(std::string_view name);

    /// Gives what has just opened a moment, and takes a picture.
    void Look(std::string_view name);

    /// The same, and leaves it by the back key.
    void LookAndLeave(std::string_view name);

    /// Taps the node as soon as it can be tapped, and pictures what opens.
    void Open(std::string_view path, std::string_view name);

    /// The same, and leaves it by the back key.
    void Visit(std::string_view path, std::string_view name);

    Playtest& game;

private:
    std::filesystem::path folder;
    std::vector<std::string>& faults;
};

/// Each begins on the title screen of a new player. They are in Tours.cpp.
std::vector<void (*)(Tour&)> AllTours();

// What the tours of every file share.

/// A veteran in the lobby, with a wallet and a level that a player might really have.
void EnterAsVeteran(Playtest& game);
/// Waits, for as long as a battle may last, until the node shows, and pictures it.
void Await(Tour& tour, std::string_view path, std::string_view name);

/// The raid: its tab, the party order, the rewards, the fight and its result.
void Raid(Tour& tour);

/// Pictures every screen into a sub-folder for each language, or for the one that `options` names.
/// Throws, after the last picture, when a tour lost its way, a text overflows or a template was never shown.
void DrawGallery(const PlaytestOptions& options, const std::filesystem::path& folder, std::ostream& output);

} // namespace varnok
