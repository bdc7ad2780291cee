#pragma once

#include <cstdlib>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/popups/CPopupManager.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "protocol/TableNames.h"
#include "state/UserData.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Script.h"

namespace varnok {

/// The whole game at its title, in English, at noon on a Wednesday. Most tests begin with `game.Enter()`.
class PlayTest : public testing::Test {
protected:
    static UserData& user() { return CDataManager::userData(); }

    /// The name of the topmost popup, or nothing.
    static std::string TopPopup() {
        const CPopupBase* top = CPopupManager::Instance().GetPopup();
        return top ? top->Name() : "";
    }

    /// Changes the player, saves every table, and starts the game again at its title that much later.
    void RelaunchAs(const std::function<void(UserData&)>& change, double secondsAway = 0) {
        if (CSceneManager::eNowScene() != eScene::LobbyScene) {
            game.Enter();
        }
        change(user());
        for (const std::string_view table : kUserDataTableNames) {
            user().SetDataInfo(table, true);
        }
        game.Relaunch(secondsAway);
    }

    /// The same, and on into a lobby with no popup open: `EnterAs([](UserData& user) { user.playerData.level = 9; })`.
    void EnterAs(const std::function<void(UserData&)>& change) {
        RelaunchAs(change);
        game.Enter();
        game.TakeRequests();
    }

    bool Shows(std::string_view path) { return game.Screen().IsVisible(path); }
    std::string TextOf(std::string_view path) { return game.Screen().TextOf(path); }

    /// What a playtest script printed, or else why it failed.
    std::string Run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        try {
            RunScript(game, script, output);
        } catch (const PlaytestFailure& failure) {
            return failure.what();
        }
        return output.str();
    }

    /// Draws the screen, if VARNOK_PICTURES names a folder for it.
    void Photograph(const std::string& name) {
        if (const char* folder = std::getenv("VARNOK_PICTURES")) {
            game.Shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }

    Playtest game{{.language = LanguageState::English, .now = DateTime::Parse("2026-03-04T12:00:00Z")}};
};

} // namespace varnok
