/*
 * Puts a player's pauses around the game's taps, so that time passes in the playtest as it would
 * for a person. Tap pauses before the press and TapAgain, for repeated presses, only briefly after
 * it.
 */
#include "tools/playtest/bot/Hand.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "core/popups/CPopupManager.h"
#include "widgets/CutScenePopup.h"

namespace varnok {
namespace {

constexpr double kAimSeconds = 0.7;
constexpr double kDrumSeconds = 0.15;

} // namespace

void Hand::Tap(std::string_view path) {
    game.Wait(kAimSeconds);
    game.TapWhenReady(path);
}

void Hand::TapAgain(std::string_view path) {
    game.TapWhenReady(path);
    game.Wait(kDrumSeconds);
}

void Hand::Open(std::string_view path) {
    Tap(path);
    SkipStory();
}

void Hand::Close() {
    game.Wait(kAimSeconds);
    game.Enter();
}

void Hand::SkipStory() {
    const auto isTold = [] {
        const CPopupManager* popups = CPopupManager::FindInstance();
        return popups && popups->IsOpenPopup<CutScenePopup>();
    };
    if (isTold()) {
        game.Wait(kAimSeconds);
        game.Back();
        // Waits until the story has really closed, so that the next tap does not meet it.
        game.WaitFor("the story's end", std::not_fn(isTold));
    }
}

std::string Hand::FindRow(std::string_view rowClass, std::string_view name) const {
    // Ends at the first index without a visible row, so rows are expected to be numbered from 0
    // without gaps.
    for (int index = 0;; ++index) {
        const std::string row = fmt::format("{}[{}]", rowClass, index);
        if (!game.Screen().IsVisible(row)) {
            throw PlaytestFailure(fmt::format("no {} shows \"{}\", {}", rowClass, name, game.DescribeScreen()));
        }
        if (Contains(game.Screen().TextOf(row + "/nameText"), name)) {
            return row;
        }
    }
}

} // namespace varnok
