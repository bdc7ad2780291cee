/*
 * Lists the scenes and ties each real one to the name it is loaded by.
 */
#pragma once

#include "base/Extention_Method.h"

namespace varnok {

// None is -1 so that the real scenes count from 0, like the digit that heads their registered
// names: RaidScene is 4 and "4.RaidScene". A scene put in the middle would shift those after it.
enum class eScene { None = -1, StartScene, HomeScene, LobbyScene, StageScene, RaidScene, DPSTestScene };

/// A scene's description is the name that it is registered under.
constexpr auto EnumNames(eScene) {
    return std::to_array<EnumName<eScene>>({
        {eScene::None, "None"},
        {eScene::StartScene, "StartScene", "0.StartScene"},
        {eScene::HomeScene, "HomeScene", "1.HomeScene"},
        {eScene::LobbyScene, "LobbyScene", "2.LobbyScene"},
        {eScene::StageScene, "StageScene", "3.StageScene"},
        {eScene::RaidScene, "RaidScene", "4.RaidScene"},
        {eScene::DPSTestScene, "DPSTestScene", "5.DPSTestScene"},
    });
}

} // namespace varnok
