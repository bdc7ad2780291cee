/*
 * Keeps the waiting pushes in the store, saving on each registration or clearing, while one
 * routine shows those that are due one at a time, earliest first.
 */
#include "sdk/standin/LocalPushes.h"

#include <algorithm>

#include "engine/view/Widget.h"

namespace varnok {
namespace {

constexpr float kBannerSeconds = 4;

} // namespace

void LocalPushes::Register(const LocalPush& push) {
    // An id has one push at most, so registering it again replaces both text and time.
    std::erase_if(store.pushes, [&](const PendingPush& pending) { return pending.id == push.noticeID; });
    store.pushes.push_back(
        {push.noticeID, push.title, push.msg, Time::UtcNow().AddSeconds(static_cast<double>(push.after))});
    store.Save();
}

void LocalPushes::UnregisterAll() {
    store.pushes.clear();
    store.Save();
}

void LocalPushes::OnFirstShown() {
    std::erase_if(store.pushes, [this](const PendingPush& push) { return push.due < launchTime; });
    Start(ShowWhenDue());
}

Routine LocalPushes::ShowWhenDue() {
    // Looked up anew at each use, because a push registered or cleared during a wait could leave a
    // kept iterator dangling.
    const auto earliest = [this] { return std::ranges::min_element(store.pushes, {}, &PendingPush::due); };
    const auto isDue = [&] { return display.showsLocal && !store.pushes.empty() && earliest()->due <= Time::UtcNow(); };
    while (true) {
        co_await Until(isDue);
        Widget& banner = Spawn<Widget>(Node::Of(Layer::SdkViews), "PushBanner");
        banner.SetParent(*this);
        Label(&banner, "titleText").SetText(earliest()->title);
        Label(&banner, "messageText").SetText(earliest()->message);
        // Removed before the wait, while the earliest push is still the one on the banner.
        store.pushes.erase(earliest());
        co_await RealSeconds(kBannerSeconds);
        banner.Destroy();
    }
}

} // namespace varnok
