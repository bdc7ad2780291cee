/*
 * Fills the chat by typing and sending lines through its own window, then times reopening the
 * window on that same full list, so the sending stays outside the stopwatch.
 */
#include "tools/playtest/bench/ChatBench.h"

#include <fmt/format.h>

namespace varnok {

double TimeChatWithHundredLines(Playtest& game, TimeKind kind, int runs) {
    constexpr int kLines = 101; // The list's most, with the greeting and a reused row.
    game.WaitFor("the chat's bar", [&] { return game.Screen().IsVisible("openChatButton"); });
    game.Tap("openChatButton");
    for (int line = 1; line <= kLines; ++line) {
        game.Tap("publicMessageInputField");
        game.Type(fmt::format("Line {} of the evening's talk", line));
        game.Tap("sendButton");
    }
    game.Wait(1);
    game.Back();
    return MedianOf(runs, [&] {
        game.Wait(0.5);
        const Stopwatch watch(kind);
        game.Tap("openChatButton");
        game.Screen().DrawFrame();
        const double taken = watch.Milliseconds();
        // Closed after the reading is taken, so that the next run finds the bar again.
        game.Back();
        return taken;
    });
}

} // namespace varnok
