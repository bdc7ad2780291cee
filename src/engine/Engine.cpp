/*
 * Owns the game's services and advances everything in fixed steps. Run turns elapsed clock time
 * into calls of Step, which runs hooks, routines and tweens in a set order and leaves freeing,
 * quitting and scene changes to the end, when no hook is running. LoadScene and Quit therefore
 * only record a request. Audio and display are made on first use, so Step also works with neither.
 */
#include "engine/Engine.h"

#include <ranges>

#include "base/Paths.h"
#include "engine/Clock.h"
#include "engine/Guarded.h"
#include "engine/ObjectTree.h"
#include "engine/RoutineRunner.h"
#include "engine/Time.h"
#include "engine/TweenRunner.h"
#include "engine/services/Audio.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Preferences.h"

namespace varnok {
namespace {

/// After a longer stall the game goes on from where it stood, instead of racing to catch up.
constexpr int kMaxCatchUpSteps = 6;

} // namespace

Engine::Engine(EngineOptions engineOptions)
    : options(std::move(engineOptions)),
      preferences(std::make_unique<Preferences>(Paths::Config() / "preferences.json")),
      http(std::make_unique<HttpClient>()),
      routines(std::make_unique<RoutineRunner>()),
      tweens(std::make_unique<TweenRunner>()),
      objects(std::make_unique<ObjectTree>()) {
    if (!options.clock) {
        options.clock = std::make_shared<SystemClock>();
    }
}

// Objects go while the services still exist, as their last hooks may use them. Expire comes after,
// so an input lock released later no longer touches the engine.
Engine::~Engine() {
    DestroyChildrenOf(Scene());
    DestroyChildrenOf(Kept());
    Expire();
}

void Engine::Step() {
    if (hasQuit) {
        return;
    }
    ++frameCount;
    options.clock->OnStep();
    RunPosted();
    Guarded([this] { http->Poll(); });
    objects->RunFirstShownHooks();
    objects->RunFrameHooks();
    routines->Step();
    tweens->Step();
    objects->RunAnimateHooks();
    objects->RunLateFrameHooks();
    objects->RunFirstShownHooks(); // What this frame made is filled in before it is drawn.
    FreeDestroyed();
    // A quit wins over a scene change asked for in the same frame: that scene is not built.
    if (quitRequested) {
        Guarded([this] { quitting(); });
        hasQuit = true;
    } else if (nextScene) {
        SwitchScene();
    }
    if (display) {
        display->OnStepped();
    }
}

void Engine::Run() {
    double steppedUntil = options.clock->Elapsed();
    GetDisplay().RunWindow([&] {
        const double now = options.clock->Elapsed();
        // After a 2 s stall the mark moves to 6 steps (0.1 s) before now, so 6 steps run and the
        // other 1.9 s are dropped.
        steppedUntil = std::max(steppedUntil, now - kMaxCatchUpSteps * kStepSeconds);
        // Half a step of slack keeps a 60 Hz screen at one step a frame, however its timer jitters.
        for (; steppedUntil + kStepSeconds / 2 <= now; steppedUntil += kStepSeconds) {
            Step();
        }
        return !hasQuit;
    });
}

void Engine::RegisterScene(std::string name, Action build) {
    scenes.insert_or_assign(std::move(name), std::move(build));
}

void Engine::LoadScene(std::string_view name) {
    // An unknown name fails here, at the caller, so SwitchScene can rely on finding its entry. A
    // second call in one frame replaces the first.
    if (!scenes.contains(name)) {
        throw std::invalid_argument("There is no scene \"" + std::string(name) + "\"");
    }
    nextScene = name;
}

Object& Engine::Scene() {
    return objects->Scene();
}

Object& Engine::Kept() {
    return objects->Kept();
}

void Engine::Post(Action action) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

std::shared_ptr<void> Engine::LockInput() {
    CountInputLock(+1);
    // The pointer carries the engine's address but never deletes it: its deleter lowers the count
    // when the last copy goes. With two separate locks held, input returns only after both are
    // released.
    return {this, WhileAlive([this](void*) { CountInputLock(-1); })};
}

Audio& Engine::GetAudio() {
    if (!audio) {
        audio = std::make_unique<Audio>(Paths::Assets() / "sound",
                                        options.display.headless ? AudioOutput::Silent : AudioOutput::Device);
    }
    return *audio;
}

Display& Engine::GetDisplay() {
    if (!display) {
        display = std::make_unique<Display>(options.display);
        // Locks taken before the display existed were only counted, so it learns of them now.
        display->SetInputLocked(IsInputLocked());
        display->minimisedChanged.Add(*this, [this](bool minimised) { pauseChanged(minimised); });
        display->focusChanged.Add(*this, [this](bool focused) { focusChanged(focused); });
        display->closeRequested.Add(*this, [this] { Quit(); });
        http->whileWaiting = [this] {
            if (display) {
                display->DrawWhileHeld();
            }
        };
    }
    return *display;
}

void Engine::RunPosted() {
    // The list is swapped out and run without the mutex, so an action may call Post itself; what
    // it posts waits for the next frame.
    std::vector<Action> due;
    {
        const std::scoped_lock lock(postedMutex);
        due.swap(posted);
    }
    for (const Action& action : due) {
        Guarded(action);
    }
}

void Engine::FreeDestroyed() {
    auto destroyed = objects->TakeDestroyed();
    routines->Sweep(); // First, since a routine's locals may refer to its owner.
    for (auto& object : destroyed) {
        object.reset();
    }
}

void Engine::DestroyChildrenOf(Object& parent) {
    // A last hook may make new objects.
    for (auto children = parent.Children(); !children.empty(); children = parent.Children()) {
        for (Object* child : children | std::views::reverse) {
            // The qualified call skips any override of Destroy, so the children really leave and
            // the loop can end.
            child->Object::Destroy();
        }
        FreeDestroyed();
    }
    parent.StopAllRoutines();
    routines->Sweep();
}

void Engine::SwitchScene() {
    // Must be read before the name is set, since an empty name is what marks the first switch.
    const bool isFirst = activeScene.empty();
    activeScene = *std::exchange(nextScene, std::nullopt);
    DestroyChildrenOf(Scene());
    // If the build throws, the error is reported and the switch goes on with the objects made so
    // far.
    Guarded(scenes.at(activeScene));
    FreeDestroyed();
    Guarded([&] { isFirst ? firstSceneLoaded() : sceneChanged(); });
    objects->RunFirstShownHooks();
}

void Engine::CountInputLock(int change) {
    inputLocks += change;
    if (display) {
        display->SetInputLocked(IsInputLocked());
    }
}

Preferences& Prefs() {
    return Engine::Instance().GetPreferences();
}

} // namespace varnok
