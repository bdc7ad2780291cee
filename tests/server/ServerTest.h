#pragma once

#include <atomic>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "server/CompanionServer.h"
#include "server/Operator.h"
#include "tests/server/TestClient.h"

namespace varnok::server {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// A server on a folder of its own, whose clock stands at Wednesday, 7 January 2026, 12:00 until a test moves it.
class ServerTest : public testing::Test {
protected:
    ServerTest() { Start(); }

    void Start() {
        server.reset();
        server.emplace(
            ServerOptions{.dataFolder = folder.Path(), .clock = [this] { return now.load(); }, .randomSeed = 1});
    }

    void Pass(std::chrono::milliseconds span) { now = now.load() + span; }

    TestClient NewDevice() const { return TestClient(server->Address()); }

    /// Another connection that speaks as the player's login, as a device of his that shares it would.
    TestClient Alongside(const TestClient& player) const {
        TestClient other = NewDevice();
        other.hid = player.hid;
        other.did = player.did;
        other.usn = player.usn;
        other.sessionKey = player.sessionKey;
        return other;
    }

    TestClient Join(const std::string& nickname = {}) const {
        TestClient client = JoinAsGuest(server->Address());
        if (!nickname.empty()) {
            client.Ask("DB_CREATE_NICKNAME", Json::Object({{"nickname", nickname}}));
        }
        return client;
    }

    Operator Console() const { return Operator(folder.Path()); }

    TemporaryFolder folder;
    std::atomic<Time> now = Time(std::chrono::sys_days(2026y / 1 / 7) + 12h);
    std::optional<CompanionServer> server;
};

} // namespace varnok::server
