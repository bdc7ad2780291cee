/*
 * Runs one cover through two tweens joined by the scene load: the end of the first starts the
 * second and loads, and the end of the second destroys the object.
 */
#include "core/scenes/SceneFade.h"

#include "engine/Engine.h"
#include "engine/Tween.h"

namespace varnok {

void SceneFade::LoadBehindFade(std::string_view scene, float seconds) {
    SceneFade& fade = Spawn<SceneFade>(Node::Of(Layer::Fade));
    // Fading back plays in the next scene, so the object must outlive the one it was spawned in.
    fade.KeepAcrossScenes();
    fade.cover.SetAlpha(0);
    const auto load = [&fade, scene = std::string(scene), seconds] {
        fade.Reveal(seconds);
        Engine::Instance().LoadScene(scene);
    };
    tween::Fade(fade, fade.cover, 1, seconds).SetEase(Ease::InOutSine).SetRealTime().OnComplete(load);
}

void SceneFade::Reveal(float seconds) {
    tween::Fade(*this, cover, 0, seconds).SetEase(Ease::InOutSine).SetRealTime().OnComplete([this] { Destroy(); });
}

} // namespace varnok
