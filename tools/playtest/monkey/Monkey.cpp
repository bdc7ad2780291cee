#include "tools/playtest/monkey/Monkey.h"

#include <regex>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/JsonValueExtention.h"
#include "base/Paths.h"
#include "core/CTimeManager.h"
#include "core/popups/CPopupManager.h"
#include "core/popups/LoadingPopup.h"
#include "core/scenes/CSceneManager.h"
#include "data/CDataManager.h"
#include "protocol/SaveTerms.h"
#include "rules/upgrades/EquipmentLevel.h"
#include "rules/upgrades/LimitUp.h"
#include "server/Operator.h"
#include "state/UserData.h"
#include "state/records/ItemData.h"
#include "tools/playtest/monkey/ServerRows.h"

namespace varnok {
namespace {

constexpr size_t kMovesRemembered = 30;
constexpr int kTapsBetweenWaysOut = 60;
constexpr int kMovesToFindWayOut = 400;
/// Screens in a row that the search may meet, each left within its moves, before it counts as a trap.
constexpr int kScreensToFindWayOut = 10;
constexpr double kLoadingLook = 0.5;
constexpr double kSecondsPerDay = 24 * 60 * 60;
/// Long enough for the slowest battle to be won or lost.
constexpr double kLongestBattleSeconds = 330;
constexpr double kBattleLook = 1;

constexpr std::string_view kDailyGemSubscription = "flatrate_gem_33000";
constexpr int kMailedItem = 110001;
constexpr int kCommonSword = 1100;
constexpr int kCommonSwordTopLevel = 20;
constexpr int kSetSword = 1501;
constexpr int kSetSwordTopLevel = 100;
constexpr std::string_view kSwordStyle = "Sword";
constexpr int kCollectionsPerOpenOne = 4;
/// The veteran's posts, his subscription and his upgrades outlast most jumps of the clock.
constexpr int kMailDays = 60;
/// The most that the name field holds.
constexpr int kNameFieldLength = 24;

constexpr std::array kTexts{
    "Crane",
    "달빛검객",
    "白鹤",
    "",
    " ",
    "<color=#FF0000>x</color>",
    "{0}{",
    "'; DROP TABLE x;--",
    "../../etc",
    "😀😀",
    "AVeryLongNameThatGoesOnAndOnAndOn",
    // Return sends what the field holds.
    "Crane\n",
    "달빛검객 白鹤 <b>x</b>\n",
    "\n",
};

constexpr std::string_view kPopupsFolder = "popups/";

/// "Mail[2]/receiveButton" and "Mail[0]/receiveButton" are one button to a player, who remembers what it did.
std::string WithoutIndices(std::string_view path) {
    std::string kind;
    for (size_t at = 0; at < path.size(); ++at) {
        if (path[at] == '[') {
            at = path.find(']', at);
            if (at == std::string_view::npos) {
                break;
            }
        } else {
            kind += path[at];
        }
    }
    return kind;
}

/// "popups/stages/daily/DailyStageFastClearPopup" is read from "ui/popups/stages/daily/DailyStageFastClearPopup.qml".
std::string ReadTemplate(const std::string& name) {
    return ReadFile(Paths::Assets() / "ui" / (name + ".qml"));
}

/// Whether a template holds nothing but its base with a few settings: no object of its own is made from its file.
bool HasNoItemsOfItsOwn(const std::string& source) {
    static const std::regex kChildObject(R"(\n[ \t]+(\w+\s*:\s*)?[A-Z]\w*\s*\{)");
    return !std::regex_search(source, kChildObject);
}

bool IsPlayerLoaded() {
    const CDataManager* data = CDataManager::Instance();
    return data && data->loadedUserDataCount == CDataManager::getUserDataTableCounts();
}

bool IsInOpenLobby() {
    return CSceneManager::eNowScene() == eScene::LobbyScene && !CPopupManager::Instance().isOpenPopup() &&
           !CPopupManager::Instance().IsOpenServerPopup() && !Engine::Instance().IsInputLocked();
}

} // namespace

Monkey::Monkey(Playtest& game, uint64_t seed) : game(game), random(seed) {
    game.interceptor = [this](const HttpRequest& request) { return Intercept(request); };
    game.afterStep = [this] {
        const bool wasLoaded = std::exchange(playerLoaded, IsPlayerLoaded());
        if (playerLoaded && !wasLoaded) {
            ledger.CheckLogin();
            CheckServerRows();
        }
    };
    // A relaunch makes a new screen, which has forgotten what the last one showed.
    game.beforeClose = [this] { NoteOpened(); };
    FindShells();
}

Monkey::~Monkey() {
    game.interceptor = nullptr;
    game.afterStep = nullptr;
    game.beforeClose = nullptr;
}

void Monkey::NoteOpened() {
    for (std::string& name : game.Screen().AllTemplates()) {
        if (name.starts_with(kPopupsFolder)) {
            popups.insert(std::move(name));
        }
    }
    std::ranges::copy(game.Screen().UsedTemplates(), std::inserter(opened, opened.end()));
    NoteShownShells(game.Screen().Dump());
}

void Monkey::FindShells() {
    const std::vector<std::string> names = game.Screen().AllTemplates();
    std::vector<std::string> sources;
    std::ranges::transform(names, std::back_inserter(sources), ReadTemplate);
    for (size_t shell = 0; shell < names.size(); ++shell) {
        if (!names[shell].starts_with(kPopupsFolder) || !HasNoItemsOfItsOwn(sources[shell])) {
            continue;
        }
        const std::string stem = std::filesystem::path(names[shell]).filename().string();
        const std::regex placing("\\b" + stem + R"(\s*\{\s*id:\s*(\w+))");
        for (const std::string& source : sources) {
            for (std::sregex_iterator found(source.begin(), source.end(), placing), end; found != end; ++found) {
                shellsById.emplace((*found)[1].str(), names[shell]);
            }
        }
    }
}

void Monkey::NoteShownShells(const std::vector<NodeReport>& nodes) {
    for (const NodeReport& node : nodes) {
        for (const auto part : std::views::split(std::string_view(node.path), '/')) {
            const std::string id = WithoutIndices(std::string_view(part.begin(), part.end()));
            for (auto [shell, end] = shellsById.equal_range(id); shell != end; ++shell) {
                opened.insert(shell->second);
            }
        }
    }
}

const std::vector<std::string>& Monkey::PopupsWithoutOpener() {
    // The server keeps no guilds, so that nothing offers the form for a new guild's name.
    static const std::vector<std::string> kWithoutOpener{"popups/chat/GuildCreatePanel"};
    return kWithoutOpener;
}

std::vector<std::string> Monkey::UnopenedPopups() {
    NoteOpened();
    std::vector<std::string> unopened;
    std::ranges::set_difference(popups, opened, std::back_inserter(unopened));
    std::erase_if(unopened, [](const std::string& name) {
        return std::ranges::find(PopupsWithoutOpener(), name) != PopupsWithoutOpener().end();
    });
    return unopened;
}

void Monkey::Play(int taps) {
    try {
        while (tapCount < taps) {
            const int until = std::min(taps, tapCount + kTapsBetweenWaysOut);
            for (int moves = 0; tapCount < until && moves < kMovesToFindWayOut; ++moves) {
                MakeMove();
            }
            FindWayOut();
        }
        Relaunch();
        FindWayOut();
        NoteOpened();
    } catch (const std::exception& failure) {
        throw PlaytestFailure(fmt::format("{}\nafter {} taps; the last moves:\n  {}", failure.what(), tapCount,
                                          fmt::join(lastMoves, "\n  ")));
    }
}

std::string WhereTapChanged(std::string_view tapped, const std::vector<NodeReport>& before,
                            const std::vector<NodeReport>& after) {
    const std::string inside = std::string(tapped) + '/';
    std::map<std::string_view, const NodeReport*> was;
    for (const NodeReport& node : before) {
        was.emplace(node.path, &node);
    }
    std::vector<std::string_view> common;
    bool hasChange = false;
    for (const NodeReport& node : after) {
        const std::string_view path = node.path;
        if (path.find('[') != std::string_view::npos || path == tapped || path.starts_with(inside)) {
            continue;
        }
        const auto old = was.find(path);
        if (old != was.end() && old->second->text == node.text && old->second->sprite == node.sprite) {
            continue;
        }
        std::vector<std::string_view> parts;
        for (const auto part : std::views::split(path, '/')) {
            parts.emplace_back(part.begin(), part.end());
        }
        parts.pop_back();
        if (!std::exchange(hasChange, true)) {
            common = std::move(parts);
        } else {
            const auto [mismatch, unused] = std::ranges::mismatch(common, parts);
            common.erase(mismatch, common.end());
        }
    }
    return fmt::format("{}", fmt::join(common, "/"));
}

void Monkey::MakeMove() {
    static constexpr std::pair<int, void (Monkey::*)()> kMovesInHundred[]{
        {70, &Monkey::TapSomething}, {7, &Monkey::PressBack}, {2, &Monkey::TypeSomething},
        {2, &Monkey::Swipe},         {12, &Monkey::Idle},     {3, &Monkey::VisitBackground},
        {1, &Monkey::JumpClock},     {1, &Monkey::Relaunch},  {2, &Monkey::BreakRequests},
    };
    int roll = random.Range(0, 100);
    for (const auto& [share, move] : kMovesInHundred) {
        if ((roll -= share) < 0) {
            if (move != &Monkey::TapSomething) {
                lastTap.reset();
            }
            (this->*move)();
            break;
        }
    }
    AfterMove();
}

void Monkey::TapSomething() {
    std::vector<NodeReport> shown = game.Screen().Dump();
    NoteShownShells(shown);
    std::vector<NodeReport> nodes = shown;
    std::erase_if(nodes, [](const NodeReport& node) { return !node.tappable; });
    // What the last tap changed draws the eye, and half of the time the finger follows it: a material chosen from a
    // list is added with the button beside the bar that it fills.
    if (const std::optional<LastTap> last = std::exchange(lastTap, std::nullopt); last && random.Range(0, 2) == 0) {
        const std::string near = WhereTapChanged(last->path, last->before, shown);
        if (!near.empty()) {
            std::vector<NodeReport> beside = nodes;
            std::erase_if(beside, [&](const NodeReport& node) {
                return !node.path.starts_with(near + '/') || node.path == last->path;
            });
            if (!beside.empty()) {
                nodes = std::move(beside);
            }
        }
    }
    if (nodes.empty()) {
        Wait(0.5);
        return;
    }
    // The less a kind of button has been tapped, the likelier it is: what is new draws a finger. A list's cells are one
    // kind, which weighs as much as a single button, so that a hundred of them do not drown the few buttons beside them
    // that lead deeper.
    std::vector<std::string> kinds;
    std::map<std::string, int> shownByKind;
    for (const NodeReport& node : nodes) {
        ++shownByKind[kinds.emplace_back(WithoutIndices(node.path))];
    }
    std::vector<double> weights;
    double total = 0;
    for (const std::string& kind : kinds) {
        total += weights.emplace_back(1.0 / ((1 + tapsByKind[kind]) * shownByKind[kind]));
    }
    double roll = random.Value() * total;
    size_t chosen = 0;
    while (chosen + 1 < nodes.size() && (roll -= weights[chosen]) >= 0) {
        ++chosen;
    }
    const std::string& path = nodes[chosen].path;
    ++tapsByKind[kinds[chosen]];
    Note("tap " + path);
    ++tapCount;
    const bool wasTyping = game.Screen().HasTypingFocus();
    game.Tap(path);
    lastTap = LastTap{path, std::move(shown)};
    if (!wasTyping && game.Screen().HasTypingFocus()) {
        // A finger that has just put the caret in a field types into it, and half of the time sends it at once.
        TypeSomething();
        if (random.Range(0, 2) == 0) {
            Send();
        }
    }
    Wait(random.Range(0, 2) * random.Value()); // Half of the taps follow at once, into whatever is still moving.
}

void Monkey::PressBack() {
    Note("back");
    game.Back();
}

void Monkey::BackOut() {
    const FacedPopup before;
    const eScene scene = CSceneManager::eNowScene();
    PressBack();
    if (!before.HasClosed() && CSceneManager::eNowScene() == scene) {
        // What the key opened, most likely the question whether to quit, is not the way out.
        PressBack();
    }
}

void Monkey::TypeSomething() {
    // Besides the odd texts, a name that no account has taken yet: each one that a new account was given is taken, so
    // that a finite list would run out in a run that signs out and in often enough.
    // He clears the field first, wherever its cursor stands: it keeps no more than a name's length, so that what he
    // typed before would leave no room for the new name.
    const int choice = random.Range(0, static_cast<int>(kTexts.size()) + 1);
    const std::string clear = std::string(kNameFieldLength, '\b') + std::string(kNameFieldLength, '\x7f');
    const std::string text =
        choice < std::ssize(kTexts) ? std::string(kTexts[choice]) : fmt::format("{}Crane{}\n", clear, ++freshNames);
    try {
        game.Screen().Type(text);
        Note(fmt::format("type {}", text));
    } catch (const InspectorError&) {
        // No field has the focus.
    }
}

void Monkey::Send() {
    try {
        game.Screen().Type("\n");
        Note("return");
    } catch (const InspectorError&) {
        // What was typed sent it already, or closed the field.
    }
}

void Monkey::Swipe() {
    const auto anywhere = [this] { return Vec2{random.Range(0.0f, kCanvasSize.x), random.Range(0.0f, kCanvasSize.y)}; };
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    Note(fmt::format("swipe from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
    game.Screen().Drag(from, to);
}

void Monkey::Idle() {
    const eScene scene = CSceneManager::eNowScene();
    if ((scene == eScene::StageScene || scene == eScene::RaidScene) && random.Range(0, 2) == 0) {
        WatchBattle();
        return;
    }
    constexpr int kLongestSeconds = 40;
    const int seconds = random.Range(1, kLongestSeconds);
    Note(fmt::format("wait {}", seconds));
    Wait(seconds);
}

void Monkey::WatchBattle() {
    Note("watch the battle");
    const FacedPopup facing;
    const eScene scene = CSceneManager::eNowScene();
    // Until it ends in its result, or something else comes up.
    for (double waited = 0; waited < kLongestBattleSeconds; waited += kBattleLook) {
        if (game.GetGame().GetEngine().HasQuit() || CSceneManager::eNowScene() != scene ||
            FacedPopup().popup != facing.popup) {
            return;
        }
        Wait(kBattleLook);
    }
}

void Monkey::VisitBackground() {
    constexpr int kLongestSeconds = 600;
    const int seconds = random.Range(0, kLongestSeconds);
    Note(fmt::format("pause for {} s", seconds));
    game.Pause();
    game.GetClock().Skip(seconds);
    game.Resume();
}

void Monkey::JumpClock() {
    constexpr int kMostDays = 40;
    const double days = random.Value() * (random.Range(0, 2) ? 1 : kMostDays);
    Note(fmt::format("jump {:.2f} days", days));
    game.GetClock().Skip(days * kSecondsPerDay);
}

void Monkey::Relaunch() {
    const double secondsAway = random.Range(0, 2) * random.Value() * kSecondsPerDay;
    Note(fmt::format("relaunch after {:.0f} s", secondsAway));
    game.Relaunch(secondsAway);
}

void Monkey::BreakRequests() {
    constexpr int kMostSpared = 8;
    const bool lost = random.Range(0, 2) == 0;
    trouble = lost ? HttpInterception::LoseReply() : HttpInterception::Fail();
    requestsToSpare = random.Range(0, kMostSpared);
    requestsToBreak = random.Range(1, 4); // The link repeats a request once, so one fault passes unseen.
    Note(fmt::format("after {} requests, {} {}", requestsToSpare, lost ? "lose" : "fail", requestsToBreak));
}

void Monkey::FindWayOut() {
    Note("look for the lobby");
    lastTap.reset();
    requestsToBreak = 0;
    const int tapsBefore = tapCount;
    // The popup to leave is the one faced when the search began, or last left: one that the search opens over it and
    // closes again is no step. A popup that opens again after each claim, once for every level the player has not
    // been paid for, is many screens in a row: each one left is a step forward, not a move lost, also where the chain
    // runs over the popup faced, as the developer menu's top level opens it. An endless chain still ends the search.
    FacedPopup facing;
    int movesWithoutStep = 0;
    for (int moves = 0; !IsInOpenLobby(); ++moves) {
        if (movesWithoutStep == kMovesToFindWayOut || moves == kMovesToFindWayOut * kScreensToFindWayOut) {
            throw PlaytestFailure("there is no way out " + game.DescribeScreen() + DescribeTappable());
        }
        // In no fixed turn: a screen that a tap opens and the next back closes, such as the sign-in's choice of
        // account, would otherwise never see a tap of its own.
        static constexpr std::array kWays{&Monkey::BackOut, &Monkey::TapSomething, &Monkey::TapSomething,
                                          &Monkey::TypeSomething, &Monkey::Swipe};
        const FacedPopup top;
        (this->*kWays[random.Range(0, static_cast<int>(kWays.size()))])();
        Wait(0.5);
        ++movesWithoutStep;
        if (game.GetGame().GetEngine().HasQuit()) {
            // A player who has just opened the game lets it load before he presses anything; one who quits it
            // again at once, every time, would never see the lobby.
            Relaunch();
            WaitForLoading();
            facing = {};
        } else if (facing.HasClosed() || top.HasMadeWayForItsNext()) {
            facing = {};
            movesWithoutStep = 0;
        } else if (!facing.wasOpen) {
            facing = {};
        }
    }
    tapCount = tapsBefore;
}

Monkey::FacedPopup::FacedPopup() {
    if (const CPopupManager* popups = CPopupManager::FindInstance()) {
        popup = popups->GetPopup();
    }
    wasOpen = popup.Get() != nullptr;
    if (wasOpen) {
        kind = popup->Name();
        holder = popup->Parent();
    }
}

bool Monkey::FacedPopup::HasClosed() const {
    return wasOpen && (!popup || popup->IsDestroyPending());
}

bool Monkey::FacedPopup::HasMadeWayForItsNext() const {
    const FacedPopup now;
    // The holder, too: closing one of a kind opened over another of it leads back, not on.
    return HasClosed() && now.wasOpen && !now.HasClosed() && now.kind == kind && now.holder == holder && holder;
}

void Monkey::WaitForLoading() {
    const auto isLoading = [this] {
        const CPopupManager* popups = CPopupManager::FindInstance();
        return !game.GetGame().GetEngine().HasQuit() &&
               (Engine::Instance().IsInputLocked() || (popups && popups->IsOpenPopup<LoadingPopup>()));
    };
    for (double waited = 0; waited < Playtest::kPatienceSeconds && isLoading(); waited += kLoadingLook) {
        Wait(kLoadingLook);
    }
}

std::string Monkey::DescribeTappable() {
    std::vector<std::string> tappable;
    for (const NodeReport& node : game.Screen().Dump()) {
        if (node.tappable) {
            tappable.push_back(node.path);
        }
    }
    return tappable.empty() ? ", where nothing can be tapped"
                            : fmt::format(", where it can tap {}", fmt::join(tappable, ", "));
}

void Monkey::Wait(double seconds) {
    if (!game.GetGame().GetEngine().HasQuit()) {
        game.Wait(seconds);
    }
}

void Monkey::AfterMove() {
    if (game.GetGame().GetEngine().HasQuit()) {
        Relaunch();
    }
}

HttpInterception Monkey::Intercept(const HttpRequest& request) {
    HttpInterception verdict;
    if (requestsToBreak > 0 && request.method != HttpMethod::Head && requestsToSpare-- <= 0) {
        --requestsToBreak;
        verdict = trouble;
    }
    const std::string command = request.Field("request");
    if (IsPlayerLoaded() && (command == "DB_UPDATE" || command == "DB_UPDATE_BATCH")) {
        // A batch saves each of its tables as an update would.
        const Json data = Json::Parse(request.Field("data"));
        const Json* tables = data.Find(kBatchTablesField);
        const std::vector<Json> saves =
            command == "DB_UPDATE" ? std::vector{data} : (tables ? tables->Elements() : std::vector<Json>{});
        for (const Json& save : saves) {
            const std::string table = SafeGetString(save, "table", "");
            if (verdict.reachesServer) {
                ledger.NoteSave(table);
            } else {
                ledger.NoteLostSave(table);
            }
        }
    }
    return verdict;
}

void Monkey::CheckServerRows() {
    const std::vector<std::string> differences =
        ServerRows::FindDifferences(CDataManager::userData(), CDataManager::usn());
    if (!differences.empty()) {
        throw PlaytestFailure(
            fmt::format("the player loaded is not the one the server keeps:\n  {}", fmt::join(differences, "\n  ")));
    }
}

void Monkey::Note(std::string move) {
    lastMoves.push_back(std::move(move));
    if (lastMoves.size() > kMovesRemembered) {
        lastMoves.pop_front();
    }
}

namespace {

/// What this veteran has beyond the common one, so that every screen is within his taps: the guide at its end, the
/// operators' posts, a subscription that nothing sells yet, slow upgrades running, and pieces to level, grade and limit
/// up.
void GiveVeteranMore(Playtest& game, VeteranGear gear) {
    UserData& user = CDataManager::userData();
    // He has followed the guide to its end, so that every kind of stage and every book is open to him.
    user.guideMissionData.guideMissionNumber = CDataManager::dicGuideMissionTable.Count() + 1;
    user.SetDataInfo("GuideMissionData", true);
    user.dicPurchaseLimitDatas.At(kDailyGemSubscription).productEndDateTime = CTimeManager::Now().AddDays(kMailDays);
    user.SetDataInfo("PurchaseLimitData", true);
    // One kind of veteran levels his gear to its top, which offers each piece's grade-up and gives him the strength for
    // the deep rift; the other has not, and still loses the harder fights.
    for (const ItemPtr& item : user.liItemDatas) {
        if (gear == VeteranGear::LevelledToTheTop) {
            item->itemLevel = MaxLevelOf(FindLevelRows(*item));
        }
    }
    // Fresh swords beside his top-grade bag: two to level one with, and two near or at their highest level for a
    // grade-up.
    for (const int level : {1, 1, kCommonSwordTopLevel - 1, kCommonSwordTopLevel}) {
        user.AddItemData(MakeItem({.itemId = kCommonSword, .grade = 1, .itemLevel = level}));
    }
    // And when he fights with a sword, it is a set sword at its full level of the first limited grade, with a copy of
    // it in the bag to limit it up with.
    for (const ItemPtr& item : user.liItemDatas) {
        if (item->equipmentState == kSwordStyle && item->GetStatTable().equipment_SubType == kSwordStyle) {
            item->equipmentState = kNotEquipped;
        }
    }
    user.AddItemData(MakeItem({.itemId = kSetSword,
                               .grade = LimitUp::kFirstGrade,
                               .itemLevel = kSetSwordTopLevel,
                               .equipmentState = std::string(kSwordStyle)}));
    user.AddItemData(
        MakeItem({.itemId = kSetSword, .grade = CDataManager::dicEquipmentStatTable.At(kSetSword).front().minGrade}));
    user.EquipCurrentLoadout();
    user.SetDataInfo("InventoryData", true);
    // The upgrades he has running are of the slow kind that high levels take, so that the halls show them running.
    const DateTime later = CTimeManager::Now().AddDays(kMailDays);
    user.dicForceStatDatas.begin()->second.upgradeEndTime = later;
    user.dicBuffStatDatas.begin()->second.upgradeEndTime = later;
    user.SetDataInfo("ForceStatData", true);
    user.SetDataInfo("BuffStatData", true);
    // A few collections still wait for their first piece.
    int group = 0;
    for (auto& [id, collection] : user.dicCollectionDatas) {
        if (group++ % kCollectionsPerOpenOne == 0) {
            collection.liInsertCounts.front() = 0;
        }
    }
    user.SetDataInfo("CollectionData", true);

    const server::Time now(std::chrono::milliseconds(game.GetClock().UtcNow().ToUnixMilliseconds()));
    const server::Operator operators(ServerRows::Folder());
    constexpr std::chrono::days kLifetime(kMailDays);
    operators.Mail(std::nullopt, {server::CoinGift{"Gem", 500}, "Mail_Gift", kLifetime}, now);
    operators.Mail(std::nullopt, {server::ItemGift{kMailedItem}, "Mail_Gift", kLifetime}, now);
    operators.Mail(std::nullopt, {server::GachaGift{"CommonBoxWeapon_10", 10}, "Mail_Gift", kLifetime}, now);
    operators.Mail(std::nullopt,
                   {server::RewardListGift{{{"Selected_Gacha", "Legend", 1}}, "LegendBox"}, "Mail_Gift", kLifetime},
                   now);
}

} // namespace

void MakeMonkeysVeteran(Playtest& game, VeteranGear gear) {
    game.BecomeVeteran();
    GiveVeteranMore(game, gear);
    game.Relaunch();
    game.Enter();
}

std::vector<std::string> PlayMonkey(PlaytestOptions options, bool asVeteran, int taps) {
    if (options.now.IsNone()) {
        options.now = DateTime(2027, 3, 3, 12);
    }
    Playtest game(options);
    game.Enter();
    if (asVeteran) {
        // Every other veteran's seed plays the one whose worn gear is still at its lower levels.
        MakeMonkeysVeteran(game, options.seed / 2 % 2 == 0 ? VeteranGear::LevelledToTheTop : VeteranGear::AsFound);
    }
    Monkey monkey(game, options.seed);
    monkey.Play(taps);
    return monkey.UnopenedPopups();
}

} // namespace varnok
