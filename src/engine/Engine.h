#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "engine/Slot.h"
#include "engine/view/Display.h"

namespace varnok {

class Audio;
class Clock;
class HttpClient;
class ObjectTree;
class Preferences;
class RoutineRunner;
class TweenRunner;

struct EngineOptions {
    DisplayOptions display;
    /// The device's, unless one is given.
    std::shared_ptr<Clock> clock;
};

/// The loop, the scenes, and the services that the game stands on.
class Engine : public Singleton<Engine>, public Lifetime {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    /// One frame of 1/60 s: replies, first-shown and frame hooks, routines, tweens, animation, late-frame hooks,
    /// then whatever was deferred to the end of the frame.
    void Step();

    /// Opens the window and steps in real time until the game quits.
    void Run();

    /// `build` makes the scene's objects, under Scene() or on a layer.
    void RegisterScene(std::string name, Action build);

    /// At the end of the frame, destroys the scene's objects and builds that scene. Throws for an unknown name.
    void LoadScene(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene; }

    Object& Scene();
    /// The parent of the objects that outlive a scene.
    Object& Kept();

    /// Tells the `quitting` listeners at the end of the frame, and then ends Run.
    void Quit() { quitRequested = true; }
    bool HasQuit() const { return hasQuit; }

    /// Runs `action` on the main thread at the start of the next frame, in the order of posting. Any thread may call.
    void Post(Action action);

    /// Keeps taps and keys from the game for as long as the result, or a copy of it, is held.
    [[nodiscard]] std::shared_ptr<void> LockInput();
    bool IsInputLocked() const { return inputLocks > 0; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    int64_t FrameCount() const { return frameCount; }

    Clock& GetClock() { return *options.clock; }
    Preferences& GetPreferences() { return *preferences; }
    HttpClient& Http() { return *http; }
    Audio& GetAudio();
    /// Made when it is first asked for, so that rules can run without one.
    Display& GetDisplay();

    ObjectTree& Objects() { return *objects; }
    RoutineRunner& Routines() { return *routines; }
    TweenRunner& Tweens() { return *tweens; }

    /// Once, after the first scene has been built.
    Signal<> firstSceneLoaded;
    Signal<> sceneChanged;
    Signal<bool> pauseChanged;
    Signal<bool> focusChanged;
    /// Everything still works here, the network included.
    Signal<> quitting;

private:
    void RunPosted();
    void FreeDestroyed();
    void DestroyChildrenOf(Object& parent);
    void SwitchScene();
    void CountInputLock(int change);

    EngineOptions options;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Display> display;
    std::unique_ptr<RoutineRunner> routines;
    std::unique_ptr<TweenRunner> tweens;
    std::unique_ptr<ObjectTree> objects;

    std::map<std::string, Action, std::less<>> scenes;
    std::string activeScene;
    std::optional<std::string> nextScene;

    std::mutex postedMutex;
    std::vector<Action> posted;

    int64_t frameCount = 0;
    float timeScale = 1;
    int inputLocks = 0;
    bool quitRequested = false;
    bool hasQuit = false;
};

/// The running engine's preference store.
Preferences& Prefs();

} // namespace varnok
