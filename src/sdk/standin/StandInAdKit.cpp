/*
 * Plays the part of an ad kit with routines that run over several frames. A video goes from Empty
 * through Loading, Loaded and Showing back to Empty, and the script decides whether a step fails
 * and when the reward comes. Load and Play hold a shared pointer to their video, so it lives until
 * its last event has been raised.
 */
#include "sdk/standin/StandInAdKit.h"

#include <thread>

#include "engine/Engine.h"
#include "engine/services/Preferences.h"
#include "sdk/views/AdFilmView.h"

namespace varnok {
namespace {

constexpr std::string_view kConsentKey = "AdKit_Consent";
constexpr int kNoConsentNeeded = 1;
constexpr int kNoFill = 3;

/// Events come from another thread, as a real kit's do. Waiting for it keeps them in order and in a known frame.
template <class... Arguments>
void Raise(const std::function<void(Arguments...)>& event, Arguments... arguments) {
    // The event must be set, as calling an empty function would throw in the new thread and end
    // the program. The caller stands still until the event returns, so the event must not wait for
    // anything the caller has yet to do.
    std::thread(event, arguments...).join();
}

} // namespace

class StandInAdKit::Video : public RewardedVideo, public std::enable_shared_from_this<Video> {
public:
    enum class State { Empty, Loading, Loaded, Showing };

    Video(StandInAdKit& kit, RewardedVideoEvents events) : kit(kit), events(std::move(events)) {}

    bool IsInitialized() const override { return true; }
    bool IsLoaded() const override { return state == State::Loaded; }

    void Load(std::string_view /*placement*/) override {
        // A video that is loading, loaded or showing ignores the call, so onLoaded is not raised
        // twice for one film.
        if (state == State::Empty) {
            kit->Start(kit->Load(shared_from_this()));
        }
    }

    void Show(std::string_view /*placement*/) override { kit->Start(kit->Play(shared_from_this())); }

    Weak<StandInAdKit> kit;
    RewardedVideoEvents events;
    State state = State::Empty;
};

int StandInAdKit::StoredConsent() const {
    return Prefs().GetInt(kConsentKey);
}

void StandInAdKit::Initialize(std::string_view /*appId*/, std::optional<int> consent) {
    Start(BecomeReady(consent.value_or(kNoConsentNeeded)));
}

std::shared_ptr<RewardedVideo> StandInAdKit::CreateRewardedVideo(std::string /*unitId*/, RewardedVideoEvents events) {
    return std::make_shared<Video>(*this, std::move(events));
}

Routine StandInAdKit::BecomeReady(int consent) {
    co_await NextFrame();
    Prefs().SetInt(kConsentKey, consent);
    isInitialized = true;
}

Routine StandInAdKit::Load(std::shared_ptr<Video> video) {
    video->state = Video::State::Loading;
    co_await NextFrame();
    const auto isReady = [this] { return isInitialized; };
    // A Load made before Initialize is not refused but waits here.
    co_await Until(isReady);
    if (script.failsToLoad) {
        video->state = Video::State::Empty;
        Raise(video->events.onFailedToLoad, kNoFill);
    } else {
        video->state = Video::State::Loaded;
        Raise(video->events.onLoaded);
    }
}

Routine StandInAdKit::Play(std::shared_ptr<Video> video) {
    // The state is left alone, so a loaded video that the script fails to show is still loaded.
    if (!video->IsLoaded() || script.failsToShow) {
        co_await NextFrame();
        Raise(video->events.onFailedToShow);
        co_return;
    }
    video->state = Video::State::Showing;
    const OpenView<AdFilmView> film(*this);
    const Future<SdkView::Choice> ending = film->NextChoice();
    co_await NextFrame();
    Raise(video->events.onOpening);

    const bool wasWatched = co_await ending == SdkView::Choice::First;
    if (wasWatched && !script.rewardsAfterClosing) {
        Raise(video->events.onReward);
    }
    // Emptied before onClosed is raised, so that a Load made in answer to it is not ignored.
    video->state = Video::State::Empty;
    Raise(video->events.onClosed);
    if (wasWatched && script.rewardsAfterClosing) {
        co_await NextFrame();
        Raise(video->events.onReward);
    }
}

} // namespace varnok
