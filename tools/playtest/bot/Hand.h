#pragma once

#include <string>
#include <string_view>

#include "tools/playtest/Playtest.h"

namespace varnok {

/// Taps at a person's speed, so that the bot's times are those of a player.
class Hand {
public:
    explicit Hand(Playtest& game) : game(game) {}

    /// Waits until it can be tapped, and takes a moment to find it.
    void Tap(std::string_view path);
    /// The same for a button that he is drumming on.
    void TapAgain(std::string_view path);
    bool CanTap(std::string_view path) const { return !game.Screen().WhyNotTappable(path); }

    /// Taps a way into a screen, and skips the story that it may tell.
    void Open(std::string_view path);
    /// Closes whatever is open, down to the lobby.
    void Close();
    void SkipStory();

    /// The path of the visible row of that class whose "nameText" holds the name.
    std::string FindRow(std::string_view rowClass, std::string_view name) const;

private:
    Playtest& game;
};

} // namespace varnok
