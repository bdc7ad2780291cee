#include "server/PlayerLog.h"

#include <fmt/format.h>

namespace varnok::server {
namespace {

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

PlayerLog::PlayerLog(Sink sink, Clock clock) : sink(std::move(sink)), clock(std::move(clock)) {}

void PlayerLog::Tell(const PlayerNews& news) const {
    if (!sink) {
        return;
    }
    // A nickname is the player's own text: quoted, it cannot pass for the rest of the line.
    const std::string who = news.nickname.empty() ? fmt::format("player {}", news.hid)
                                                  : fmt::format("player {} \"{}\"", news.hid, news.nickname);
    sink(fmt::format("{} {} {}", ToIsoText(clock()), who, WhatHappened(news.kind)));
}

} // namespace varnok::server
