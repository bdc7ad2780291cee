#include "chat/CChatManager.h"
#include "engine/services/Preferences.h"
#include "engine/view/SceneRest.h"
#include "tools/playtest/gallery/Gallery.h"

namespace varnok {

/// The chat's bar in the lobby, its window with a few lines, the channel list and the block list with one name.
void Chat(Tour& tour) {
    Playtest& game = tour.game;
    game.Enter();
    Prefs().SetString(CChatManager::kBlockListKey, R"(["Rival"])");
    // Until he stands in his place, the hero's title passes across the halls.
    game.WaitFor("the chat's bar and the hero in his place",
                 [&] { return game.Screen().IsVisible("openChatButton") && actIsSceneAtRest(); });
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
