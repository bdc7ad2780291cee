/*
 * Walks all tours once for each language wanted and saves their pictures in that language's
 * folder. A tour calls the methods of Tour, which tap, wait and end in Shot, where the picture is
 * taken and the texts are checked. Faults do not stop the work: they gather in one list that
 * DrawGallery owns and throws as a single failure at the end. The templates that the tours show
 * are pooled for each language, and those left over become faults too.
 */
#include "tools/playtest/gallery/Gallery.h"

#include <ostream>
#include <set>

#include <fmt/format.h>

#include "base/Paths.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr double kBattleSeconds = 400;
/// A sweep's rewards come in one by one.
constexpr double kSweepSeconds = 1.5;

/// A template with no items of its own leaves no trace on the screen, so it counts when a shown one places it.
bool IsPlacedInOneOf(const std::string& name, const std::set<std::string>& shown) {
    // The name is matched with its brace and with a space or line break before it, so that "Row {"
    // is not found inside "BigRow {". Only the files of shown templates are searched.
    const std::string placing = std::filesystem::path(name).filename().string() + " {";
    return std::ranges::any_of(shown, [&](const std::string& other) {
        const std::string source = ReadFile(Paths::Assets() / "ui" / (other + ".qml"));
        return Contains(source, " " + placing) || Contains(source, "\n" + placing);
    });
}

void DrawLanguage(const PlaytestOptions& options, const std::filesystem::path& folder,
                  std::vector<std::string>& faults) {
    std::filesystem::create_directories(folder);
    // Both sets outlive every game of the loop, because beforeClose writes to them. They are
    // compared after the last tour, as one tour may show what another does not.
    std::set<std::string> all;
    std::set<std::string> shown;
    for (const auto walk : AllTours()) {
        // A new game for each tour, so that no tour depends on what an earlier one did to the
        // player. It is declared before the tour, which holds a reference to it.
        Playtest game(options);
        Tour tour(game, folder, faults);
        // A relaunch makes a new screen, which has forgotten what the last one showed.
        game.beforeClose = [&] {
            std::ranges::copy(game.Screen().AllTemplates(), std::inserter(all, all.end()));
            std::ranges::copy(game.Screen().UsedTemplates(), std::inserter(shown, shown.end()));
        };
        try {
            walk(tour);
        } catch (const std::runtime_error& failure) {
            // A tour that fails loses its remaining pictures, but the next one still runs.
            faults.push_back(fmt::format("{}: {}", folder.filename().string(), failure.what()));
        }
    }
    for (const std::string& name : all) {
        if (!shown.contains(name) && !IsPlacedInOneOf(name, shown)) {
            faults.push_back(fmt::format("{}: no tour shows the template {}", folder.filename().string(), name));
        }
    }
}

} // namespace

// All tours of a language write to the same folder, so a name may be used only once among them.
// The picture is taken before the checks, and so exists for each fault noted here.
void Tour::Shot(std::string_view name) {
    game.Shot(folder / fmt::format("{}.png", name));
    for (const NodeReport& node : game.Screen().Dump()) {
        if (node.overflows) {
            faults.push_back(
                fmt::format("{}/{}: \"{}\" overflows {}", folder.filename().string(), name, node.text, node.path));
        }
    }
    for (const std::string& fault : game.Screen().IllegibleTexts()) {
        faults.push_back(fmt::format("{}/{}: {}", folder.filename().string(), name, fault));
    }
}

void Tour::Look(std::string_view name) {
    constexpr double kOpeningSeconds = 0.6;
    game.Wait(kOpeningSeconds);
    Shot(name);
}

void Tour::LookAndLeave(std::string_view name) {
    Look(name);
    game.Back();
}

void Tour::Open(std::string_view path, std::string_view name) {
    game.TapWhenReady(path);
    Look(name);
}

void Tour::Visit(std::string_view path, std::string_view name) {
    game.TapWhenReady(path);
    LookAndLeave(name);
}

void Tour::Walk(std::initializer_list<TourStop> stops) {
    for (const TourStop& stop : stops) {
        switch (stop.kind) {
        case TourStop::Kind::Tap:
            game.TapWhenReady(stop.path);
            break;
        case TourStop::Kind::Open:
            Open(stop.path, stop.name);
            break;
        case TourStop::Kind::Visit:
            Visit(stop.path, stop.name);
            break;
        case TourStop::Kind::Sweep:
            game.TapWhenReady(stop.path);
            // Look adds its own 0.6 seconds, so the picture comes 2.1 seconds after the tap.
            game.Wait(kSweepSeconds);
            LookAndLeave(stop.name);
            break;
        case TourStop::Kind::Await:
            Await(*this, stop.path, stop.name);
            break;
        case TourStop::Kind::Back:
            game.Back();
            break;
        case TourStop::Kind::Lobby:
            game.Enter();
            break;
        }
    }
}

UserData& TourPlayer() {
    return CDataManager::userData();
}

// `settle` comes on top of the pause in Look: with 1 second, the picture is taken 1.6 seconds
// after the node was seen.
void Await(Tour& tour, std::string_view path, std::string_view name, double settle) {
    const auto shows = [&] { return tour.game.Screen().IsVisible(path); };
    tour.game.WaitFor(path, shows, kBattleSeconds);
    tour.game.Wait(settle);
    tour.Look(name);
}

void PassEveryStep() {
    // One past the last step, so that none is left as the current one: with 300 steps this is 301.
    // The level below relies on the table having one row for each level, counted from 1.
    TourPlayer().guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
    TourPlayer().playerData.level = CDataManager::dicLevelTable.Count();
}

void MakeWinnable(StageTable& stage) {
    // The number of foes stays as it was; the row passed in is itself changed.
    std::ranges::fill(stage.liEnemyHps, 1);
}

void DrawGallery(const PlaytestOptions& options, const std::filesystem::path& folder, std::ostream& output) {
    std::vector<std::string> faults;
    for (const LanguageState language : kLanguages) {
        // With no language asked for, value_or gives back the one at hand, which equals itself, so
        // each is drawn. Otherwise only the one named passes.
        if (options.language.value_or(language) == language) {
            PlaytestOptions inLanguage = options;
            inLanguage.language = language;
            if (inLanguage.now.IsNone()) {
                inLanguage.now = DateTime(2026, 3, 4, 12); // The same pictures on any day.
            }
            DrawLanguage(inLanguage, folder / LanguageCode(language), faults);
            // Printed as each language is done, whether or not it had faults.
            output << (folder / LanguageCode(language)).string() << std::endl;
        }
    }
    // Thrown only after the loop, so that a fault in one language does not cost the pictures of
    // the next.
    if (!faults.empty()) {
        throw PlaytestFailure(fmt::format("the gallery has faults:\n  {}", fmt::join(faults, "\n  ")));
    }
}

} // namespace varnok
