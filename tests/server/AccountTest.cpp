/*
 * Tests accounts from login to deletion, with several clients talking to one server. Sdk() calls
 * deal with the platform player and report failures by name; the game commands need a login and
 * report theirs by status code. Console() plays the operator, and server.reset() followed by
 * Start() stands for a restart on the same store. The clients keep their keys and numbers between
 * calls, so a test copies an old value before a new login replaces it.
 */
#include <fmt/format.h>

#include "server/Catalogue.h"
#include "server/store/Database.h"
#include "server/store/Store.h"
#include "tests/server/ServerTest.h"

namespace varnok::server {
namespace {

using Accounts = ServerTest;

Json Credentials(const std::string& name, const std::string& passphrase = "open sesame") {
    return Json::Object({{"provider", 3}, {"name", name}, {"passphrase", passphrase}});
}

Json Choice(const std::string& choice) {
    return Json::Object({{"choice", choice}});
}

TEST_F(Accounts, ANewerLoginReplacesTheSessionButIdlingDoesNot) {
    TestClient player = NewDevice();
    player.Sdk("guest");
    // A platform player alone has no game session, so the heartbeat is refused until LogIn().
    EXPECT_EQ(player.StatusOf("GM_HEARTBEAT"), 400);
    EXPECT_EQ(player.LogIn()["nb"], 1);

    Pass(24h * 400);
    // Copied now, since the next login gives the client another key. The heartbeat after 400 idle
    // days must still answer with this one.
    const Json oldKey = Json::Object({{"sk", player.sessionKey}});
    EXPECT_EQ(player.Ask("GM_HEARTBEAT"), oldKey);

    EXPECT_EQ(player.LogIn()["nb"], 0);
    EXPECT_EQ(player.StatusOf("GM_HEARTBEAT", oldKey), 401);
    // The client builds the request in its present state and just the session key is swapped for
    // the old one, so a save is refused like the heartbeat.
    EXPECT_EQ(player.StatusOf("DB_UPDATE", player.Signed("PetData", "{}").Set("sk", oldKey["sk"])), 401);
}

TEST_F(Accounts, LeavingDeletesEverythingAndTheNextLoginIsANewcomer) {
    TestClient player = Join("Mira");
    const int64_t oldNumber = player.usn;
    player.Save("PetData", R"({"a":1})");
    player.Ask("DB_UPDATE_USER_SCORE", Json::Object({{"rid", "2"}, {"field_data", R"({"RankBattleScore":5})"}}));
    Console().Mail(player.hid, {CoinGift{"Gem", 1}}, now);

    EXPECT_EQ(player.StatusOf("GM_LEAVE", player.PlatformFields()), 200);
    // Leaving can be repeated with the same answer, although the session is already gone, as the
    // heartbeat below shows.
    EXPECT_EQ(player.StatusOf("GM_LEAVE", player.PlatformFields()), 200);
    EXPECT_EQ(player.StatusOf("GM_HEARTBEAT"), 401);

    // The same device and platform player log in again, but as a newcomer with another number and
    // without the old rows, nickname, mail or score.
    EXPECT_EQ(player.LogIn()["nb"], 1);
    EXPECT_NE(player.usn, oldNumber);
    EXPECT_EQ(player.Load("PetData"), "[]");
    EXPECT_EQ(player.Ask("DB_USER_INFO").Dump(), R"({"row":{"nickname":""}})");
    EXPECT_EQ(player.Ask("DB_MAIL_GET_LIST")["fromAdmin"].Size(), 0u);
    EXPECT_EQ(player.Ask("DB_RANK_LIST", Json::Object({{"rid", "2"}, {"limit", 9}, {"offset", 1}}))["rows"].Size(), 0u);
    // Takes the nickname once more, which leaving must have set free.
    Join("Mira");
}

TEST_F(Accounts, ANicknameFollowsTheRulesAndIsChosenOnce) {
    Join("Taken");
    TestClient player = Join();
    // One player makes all attempts in this order. Malformed names give 405, eleven letters 406,
    // and names taken or reserved 409, in whatever case. After the first success the same name is
    // accepted again while another gives 409. The forbidden word still gives 405 at that point, so
    // the form of a name is judged before the question whether the player already has one.
    const std::pair<std::string, int> attempts[] = {
        {"", 405},         {"a b", 405},      {"x'--", 405},   {"abcdefghijk", 406},
        {"Taken", 409},    {"tAKEN", 409},    {"Varnok", 409}, {"VARNOK", 409},
        {"검객劍客", 200}, {"검객劍客", 200}, {"Second", 409}, {Catalogue().ForbiddenNicknameWords().at(0), 405},
    };
    for (const auto& [name, status] : attempts) {
        EXPECT_EQ(player.StatusOf("DB_CREATE_NICKNAME", Json::Object({{"nickname", name}})), status) << name;
    }
    EXPECT_EQ(player.Ask("DB_USER_INFO")["row"]["nickname"], "검객劍客");
}

TEST_F(Accounts, AStoreWhoseNicknamesDifferOnlyByCaseKeepsBothPlayers) {
    TestClient kaya = Join("Kaya");
    TestClient other = Join("Other");
    other.Save("PetData", R"({"count":7})");
    // The server is shut down first, because the script below changes its database file directly.
    server.reset();
    // A store of the second version told names apart by their case, and its rows did not count their saves.
    Database(folder.Path() / Store::kFileName, Database::Mode::OpenExisting)
        .RunScript(
            "DROP TABLE answered_requests; ALTER TABLE player_rows DROP COLUMN save_order;"
            "DROP INDEX nicknames_in_any_case; ALTER TABLE accounts DROP COLUMN nickname_clash;"
            "ALTER TABLE player_rows DROP COLUMN revision;"
            "UPDATE accounts SET nickname = 'KAYA' WHERE nickname = 'Other'; PRAGMA user_version = 2");
    // Starting on the altered file brings the store up from version 2. The clients then connect
    // again to the address of the new server.
    Start();
    kaya.Connect(server->Address());
    other.Connect(server->Address());

    EXPECT_EQ(kaya.Ask("DB_USER_INFO")["row"]["nickname"], "Kaya");
    EXPECT_EQ(other.Ask("DB_USER_INFO")["row"]["nickname"], "KAYA");
    EXPECT_EQ(other.Load("PetData"), R"([{"count":7}])");
    // A newcomer is refused the name in any case, even though two players already share it.
    EXPECT_EQ(Join().StatusOf("DB_CREATE_NICKNAME", Json::Object({{"nickname", "kaya"}})), 409);
    try {
        // The lookup ignores case, so it fits both players and throws. Its message names each with
        // the id that tells them apart.
        Console().FindPlayer("kaya");
        ADD_FAILURE() << "the operator must choose between the two";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr(fmt::format("\"Kaya\" (player {}), \"KAYA\" (player {})", kaya.hid, other.hid)));
    }
}

TEST_F(Accounts, TheRegistryAgreesWithTheCommandsAboutMaintenanceAndBarring) {
    TestClient player = Join("Mira");
    TestClient bystander = Join();

    Console().SetMaintenance("Back soon");
    EXPECT_EQ(player.StatusOf("GM_HEARTBEAT"), 402);
    // Asked from a device that has not signed in, so the notice can be read without an account.
    EXPECT_EQ(NewDevice().Post("/sdk/status", "", "application/json").body,
              R"({"maintenance":true,"notice":"Back soon","barred":false,"reason":""})");
    Console().SetMaintenance(std::nullopt);

    Console().SetBarred(Console().FindPlayer("MIRA"), "Rude");
    // Barring takes effect on the running session at once and also on a new login, while the
    // bystander is not touched.
    EXPECT_EQ(player.Save("PetData", "{}"), 403);
    EXPECT_EQ(player.StatusOf("GM_LOGIN", player.PlatformFields()), 403);
    EXPECT_EQ(player.Sdk("status").Dump(), R"({"maintenance":false,"notice":"","barred":true,"reason":"Rude"})");
    EXPECT_EQ(bystander.StatusOf("GM_HEARTBEAT"), 200);

    Console().SetBarred(player.hid, std::nullopt);
    // The heartbeat works without another login, so barring had blocked the session but not ended
    // it.
    EXPECT_EQ(player.StatusOf("GM_HEARTBEAT"), 200);
}

TEST_F(Accounts, ALinkedProviderBringsTheProgressToASecondDevice) {
    TestClient phone = Join();
    phone.Save("PlayerData", R"({"level":9})");
    EXPECT_EQ(phone.Sdk("link", Credentials("Mira"))["providers"].Dump(), R"([{"provider":3,"userId":"Mira"}])");
    // A player holds one name per provider, so a second name for the same one is refused.
    EXPECT_EQ(phone.Sdk("link", Credentials("Other"))["error"], "already_linked");

    TestClient tablet = NewDevice();
    EXPECT_EQ(tablet.Sdk("signin", Credentials("Mira", "open barley"))["error"], "wrong_passphrase");
    // A passphrase of the wrong form gets its own error instead of being compared with the stored
    // one.
    EXPECT_EQ(tablet.Sdk("signin", Credentials("Mira", "short"))["error"], "bad_passphrase");
    EXPECT_EQ(tablet.Sdk("signin", Credentials("Mi\nra"))["error"], "bad_name");
    EXPECT_EQ(tablet.Sdk("signin", Credentials("MIRA"))["hid"], phone.hid);
    tablet.LogIn();
    EXPECT_EQ(tablet.Load("PlayerData"), R"([{"level":9}])");
    // The tablet now plays the same account, and its login has ended the phone's game session.
    EXPECT_EQ(phone.StatusOf("DB_USER_INFO"), 401);

    tablet.Sdk("signout");
    EXPECT_EQ(tablet.Sdk("resume")["error"], "invalid_session");
    // Signing out on the tablet ends that device's sign-in alone; the phone can still resume and
    // sees the link.
    EXPECT_EQ(phone.Sdk("resume")["providers"].Size(), 1u);
    EXPECT_EQ(phone.Sdk("unlink", Json::Object({{"provider", 3}}))["providers"].Size(), 0u);
}

TEST_F(Accounts, AConflictIsShownOnlyToItsDeviceAndCanBeSettledEitherWay) {
    TestClient owner = Join("Mira");
    owner.Save("PlayerData", R"({"level":9})");
    owner.Save("CoinData", R"({"Gold":"1","Gem":"2","TrainingPoint":"3"})");
    owner.Sdk("link", Credentials("mira"));
    TestClient guest = Join();
    const int64_t guestHid = guest.hid;
    const Json summary = Json::Object({{"hid", owner.hid}, {"usn", 0}});

    EXPECT_EQ(guest.Sdk("link", Credentials("mira", "open barley"))["error"], "wrong_passphrase");
    // A failed passphrase opens no conflict, so the other player's summary stays closed to this
    // guest.
    EXPECT_EQ(guest.StatusOf("GM_USERACNT", summary), 401);

    // The right passphrase for a name linked elsewhere opens a conflict on this device. While it
    // lasts the guest may read the summary, but a third device asking for the same player gets
    // 401.
    EXPECT_EQ(guest.Sdk("link", Credentials("mira"))["other"]["hid"], owner.hid);
    EXPECT_EQ(guest.Ask("GM_USERACNT", summary).Dump(),
              R"({"rows":[{"nickname":"Mira","level":9,"gem":"2","trainingPoint":"3","gold":"1"}]})");
    EXPECT_EQ(Join().StatusOf("GM_USERACNT", summary), 401);

    // Keeping leaves the guest as he was and closes the conflict, so a second settle finds none.
    // The owner's link is not affected.
    EXPECT_EQ(guest.Sdk("settle", Choice("keep"))["hid"], guestHid);
    EXPECT_EQ(guest.Sdk("settle", Choice("switch"))["error"], "no_conflict");
    EXPECT_EQ(owner.Sdk("resume")["providers"].Size(), 1u);

    // The same link opens a new conflict. Switching this time makes the guest's next login land on
    // the owner's number.
    EXPECT_EQ(guest.Sdk("link", Credentials("mira"))["error"], "conflict");
    guest.Sdk("settle", Choice("switch"));
    EXPECT_EQ(guest.LogIn()["sn"], owner.usn);
}

TEST_F(Accounts, SigningOutAfterLeavingDeletesThePlatformPlayer) {
    TestClient player = NewDevice();
    const Json first = player.Sdk("signin", Credentials("mira"));
    player.LogIn();
    player.Ask("GM_LEAVE", player.PlatformFields());
    // The second call finds nothing left to sign out and gives the same empty answer.
    EXPECT_EQ(player.Sdk("signout").Dump(), "{}");
    EXPECT_EQ(player.Sdk("signout").Dump(), "{}");
    // The name is free again, so it can be taken with another passphrase and yields a different
    // platform player.
    EXPECT_NE(player.Sdk("signin", Credentials("mira", "a new passphrase"))["hid"], first["hid"]);
}

TEST_F(Accounts, NoSecretIsStoredInTheClear) {
    TestClient player = Join();
    player.Sdk("link", Credentials("mira"));
    // The server is closed before its file is read, so that the store is no longer in use.
    server.reset();
    const std::string stored = ReadFile(folder.Path() / "varnok.db");
    // Finding the name proves that the file really holds this account. Without that, the searches
    // below could succeed on an empty store.
    ASSERT_NE(stored.find("mira"), std::string::npos);
    for (const std::string& secret : {player.token, player.did, player.sessionKey, std::string("open sesame")}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
}

} // namespace
} // namespace varnok::server
