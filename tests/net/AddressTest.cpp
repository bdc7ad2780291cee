/*
 * Pins down how the game arrives at the addresses it talks to. One group completes and vets
 * addresses given as text, one checks that overrides from a stored record survive a restart only
 * on the origin they were installed for, and one picks a server id from a list of records. StartOn
 * plays the part of a restart: it names an origin and has ZRNetManager work out its addresses
 * again.
 */
#include "net/QDM.h"
#include "net/ServerAddress.h"
#include "net/ZRNetManager.h"
#include "tests/engine/EngineTest.h"

namespace varnok {
namespace {

using Addresses = EngineTest;

void StartOn(std::string_view origin) {
    ZRNetManager::UseServer(origin);
    ZRNetManager::InitializeOnLoad();
}

// A missing scheme becomes https, while a given one is kept. The file name is added only where the
// address does not already end in it, and a trailing slash is not doubled.
TEST_F(Addresses, AServerAddressIsCompleted) {
    EXPECT_EQ(ZRNetManager::SetServerUrl("game.example"), "https://game.example/main.php");
    EXPECT_EQ(ZRNetManager::SetServerUrl("game.example/eu/"), "https://game.example/eu/main.php");
    EXPECT_EQ(ZRNetManager::SetServerUrl("http://game.example/main.php"), "http://game.example/main.php");
}

TEST(ServerAddress, OnlyAnHttpAddressWithAHostAndAPortThatCanBeIsTaken) {
    for (const char* good : {"http://127.0.0.1:8080", "https://game.example/eu/", "http://[::1]:8080", "http://host"}) {
        EXPECT_EQ(WhyNotServerAddress(good), std::nullopt) << good;
    }
    const std::vector<std::pair<const char*, const char*>> refusals = {
        {"not-a-url", "begins with http://"},
        {"game.example:8080", "begins with http://"},
        {"ftp://game.example", "begins with http://"},
        {"http://", "no host"},
        {"http://:8080", "no host"},
        {"http://game example", "no host"},
        {"http://game.example:http", "port"},
        {"http://game.example:70000/", "port"},
        {"http://[::1]:", "port"},
    };
    // An accepted address would read "taken" here, which holds none of the reasons, so the check
    // fails and prints the address. Port 70000 is refused because ports end at 65535.
    for (const auto& [bad, reason] : refusals) {
        EXPECT_THAT(WhyNotServerAddress(bad).value_or("taken"), testing::HasSubstr(reason)) << bad;
    }
}

TEST_F(Addresses, StoredOverridesHoldOnlyForTheServerThatChoseThem) {
    StartOn("http://first.example/");
    QDM{.server_url = "eu.first.example", .cdn_url = "cdn.first.example", .cdn_suburl = "v2"}.InstallAddresses();

    StartOn("http://first.example");
    EXPECT_EQ(ZRNetManager::SERVER_URL(), "https://eu.first.example/main.php");
    EXPECT_EQ(ZRNetManager::CDN_URL(), "https://cdn.first.example/v2/");
    // The version file is still looked for on the origin, although the game server and the CDN are
    // both overridden.
    EXPECT_EQ(QdmContainer::Url(), "http://first.example/tq/service/info/version.qdm");

    StartOn("http://second.example");
    EXPECT_EQ(ZRNetManager::CDN_URL(), "http://second.example/tq/service/");

    // A record without a game server neither stores an empty address nor revives the first server's.
    QDM{.cdn_url = "http://cdn.second.example/"}.InstallAddresses();
    StartOn("http://second.example");
    EXPECT_EQ(ZRNetManager::SERVER_URL(), "http://second.example/main.php");
    EXPECT_EQ(ZRNetManager::CDN_URL(), "http://cdn.second.example/");
}

TEST(ServerSelection, TheFirstRecordForTheSystemAndTheExactVersionWins) {
    // The bare 7 is passed over. On an iPhone, 1.2 stops at REVIEW, but 1.2.0 is no exact match
    // and falls through to PHONES; desktop 1.3 fits no record and gets GLOBAL.
    const QdmContainer file = QdmContainer::Parse(R"({"values": [
        7,
        {"os": ["ios"], "version": ["1.2"], "server_id": "REVIEW"},
        {"os": ["aos", "ios"], "version": ["*"], "server_id": "PHONES"},
        {"os": ["*"], "version": ["1.2"], "server_id": "ANY"}]})");
    const auto serverFor = [&](Device::Platform platform, std::string_view version) {
        return QdmContainer::ServerIdOf(file.Select(platform, version));
    };

    EXPECT_EQ(serverFor(Device::Platform::IPhone, "1.2"), "REVIEW");
    EXPECT_EQ(serverFor(Device::Platform::IPhone, "1.2.0"), "PHONES");
    EXPECT_EQ(serverFor(Device::Platform::Android, "1.2"), "PHONES");
    EXPECT_EQ(serverFor(Device::Platform::Desktop, "1.2"), "ANY");
    EXPECT_EQ(serverFor(Device::Platform::Desktop, "1.3"), "GLOBAL");
    EXPECT_TRUE(QdmContainer::Parse("<html>").Values().empty());
}

} // namespace
} // namespace varnok
