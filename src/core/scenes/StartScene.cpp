#include "core/scenes/StartScene.h"

#include <ranges>

#include "core/scenes/eScene.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

namespace varnok {

void StartScene::OnCreated() {
    tween::KillAll();
    const std::vector<Object*> kept = Engine::Instance().Kept().Children();
    for (Object* object : kept | std::views::reverse) { // A manager goes before those that it was built upon.
        if (object != survivor) {
            object->Destroy();
        }
    }
}

void StartScene::OnFirstShown() {
    Engine::Instance().LoadScene(ToDesc(eScene::HomeScene));
}

} // namespace varnok
