#include "chat/CChatManager.h"
#include "engine/services/Preferences.h"
#include "tools/playtest/gallery/Gallery.h"

namespace varnok {

/// The chat's bar in the lobby, its window with a few lines, the channel list and the block list with one name.
void Chat(Tour& tour) {
    Playtest& game = tour.game;
    game.Enter();
    Prefs().SetString(CChatManager::kBlockListKey, R"(["Rival"])");
    game.WaitFor("the chat's bar", [&] { return game.Screen().IsVisible("openChatButton"); });
    tour.Shot("chat-bar");
    tour.Open("openChatButton", "chat");
    for (const std::string_view line : {"Good morning, masters!", "Who is up for the raid?"}) {
        game.Tap("publicMessageInputField");
        game.Type(line);
        game.Tap("sendButton");
    }
    game.Wait(1);
    tour.Shot("chat-lines");
    tour.Open("channelListButton", "chat-channels");
    game.Tap("channelListButton");
    tour.Open("blockListButton", "chat-blocked");
    game.Tap("blockListCloseButton");
    game.Back();
}

} // namespace varnok
