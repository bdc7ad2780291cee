#include "server/PlayerLog.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace varnok::server {
namespace {

constexpr size_t kMostWaiting = 1000;

std::string_view WhatHappened(PlayerNews::Kind kind) {
    switch (kind) {
    case PlayerNews::Kind::Created:
        return "is new";
    case PlayerNews::Kind::SignedIn:
        return "signed in";
    case PlayerNews::Kind::ChatSignedIn:
        return "joined the chat";
    case PlayerNews::Kind::BarredRefused:
        return "was turned away: he is barred";
    }
    return "";
}

} // namespace

struct PlayerLog::Queue {
    /// Runs on the writer's thread until the log has gone and nothing waits.
    void Write() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return isEnding || !waiting.empty() || dropped > 0; });
            if (waiting.empty() && dropped == 0) {
                return;
            }
            std::string line;
            if (!waiting.empty()) {
                line = std::move(waiting.front());
                waiting.pop_front();
            } else {
                line = fmt::format("{} lines about players were left out while the output took none",
                                   std::exchange(dropped, 0));
            }
            lock.unlock();
            sink(line);
            lock.lock();
            if (waiting.empty() && dropped == 0) {
                drained.notify_all();
            }
        }
    }

    const Sink sink;
    std::mutex mutex;
    std::condition_variable changed;
    std::condition_variable drained;
    std::deque<std::string> waiting;
    size_t dropped = 0;
    bool isEnding = false;
};

PlayerLog::PlayerLog(Sink sink, Clock clock) : clock(std::move(clock)) {
    if (!sink) {
        return;
    }
    queue = std::make_shared<Queue>(std::move(sink));
    std::thread([queue = queue] { queue->Write(); }).detach();
}

PlayerLog::~PlayerLog() {
    if (!queue) {
        return;
    }
    std::unique_lock lock(queue->mutex);
    queue->isEnding = true;
    queue->changed.notify_one();
    queue->drained.wait_for(lock, std::chrono::seconds(1),
                            [this] { return queue->waiting.empty() && queue->dropped == 0; });
}

void PlayerLog::Tell(const PlayerNews& news) const {
    if (!queue) {
        return;
    }
    // A nickname is the player's own text: quoted, it cannot pass for the rest of the line.
    const std::string who = news.nickname.empty() ? fmt::format("player {}", news.hid)
                                                  : fmt::format("player {} \"{}\"", news.hid, news.nickname);
    std::string line = fmt::format("{} {} {}", ToIsoText(clock()), who, WhatHappened(news.kind));
    {
        const std::scoped_lock lock(queue->mutex);
        if (queue->waiting.size() >= kMostWaiting) {
            ++queue->dropped;
            return;
        }
        queue->waiting.push_back(std::move(line));
    }
    queue->changed.notify_one();
}

} // namespace varnok::server
