#pragma once

#include <filesystem>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/playtest/Playtest.h"

namespace varnok {

struct StageTable;
class UserData;

/// One stop of a walk through the screens (`Tour::Walk`); the functions of `stop` make them.
struct TourStop {
    enum class Kind { Tap, Open, Visit, Sweep, Await, Back, Lobby };

    Kind kind;
    std::string_view path; ///< The node that is tapped, or awaited.
    std::string_view name; ///< The picture of what it opens.
};

namespace stop {

/// Taps the node as soon as it can be tapped, and pictures nothing.
constexpr TourStop Tap(std::string_view path) {
    return {TourStop::Kind::Tap, path, {}};
}
/// `Tour::Open`.
constexpr TourStop Open(std::string_view path, std::string_view name) {
    return {TourStop::Kind::Open, path, name};
}
/// `Tour::Visit`.
constexpr TourStop Visit(std::string_view path, std::string_view name) {
    return {TourStop::Kind::Visit, path, name};
}
/// Taps a sweep's button, pictures its rewards once they have all come in, and leaves them.
constexpr TourStop Sweep(std::string_view path, std::string_view name) {
    return {TourStop::Kind::Sweep, path, name};
}
/// `Await`: for as long as a battle may last.
constexpr TourStop Await(std::string_view path, std::string_view name) {
    return {TourStop::Kind::Await, path, name};
}
/// The back key.
constexpr TourStop Back() {
    return {TourStop::Kind::Back, {}, {}};
}
/// Back to the lobby, as `Playtest::Enter` goes.
constexpr TourStop Lobby() {
    return {TourStop::Kind::Lobby, {}, {}};
}

} // namespace stop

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

    /// Goes through the stops in order.
    void Walk(std::initializer_list<TourStop> stops);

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
/// The player whom the tours change before they walk.
UserData& TourPlayer();
/// Waits, for as long as a battle may last, until the node shows, and pictures it once it has had `settle` seconds.
void Await(Tour& tour, std::string_view path, std::string_view name, double settle = 0);
/// Opens every step of the guide and gives the top level, for the kinds of stage that open last.
void PassEveryStep();
/// Lays the stage out with foes of one health point, so that a veteran wins it.
void MakeWinnable(StageTable& stage);

/// The raid: its tab, the party order, the rewards, the fight and its result.
void Raid(Tour& tour);

/// Pictures every screen into a sub-folder for each language, or for the one that `options` names.
/// Throws, after the last picture, when a tour lost its way, a text overflows or a template was never shown.
void DrawGallery(const PlaytestOptions& options, const std::filesystem::path& folder, std::ostream& output);

} // namespace varnok
