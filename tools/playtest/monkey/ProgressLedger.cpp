/*
 * Reduces the loaded player's data to a few figures whenever one of his tables is saved, and
 * compares them with the same figures after a later login. A save and a login both go through the
 * functions in kProgress, so a table without an entry there is never compared. A lost save of a
 * clear table suspends the check of such tables for that player until it has been saved. The
 * player is whoever CDataManager holds at the call, so each call must come while he is loaded.
 */
#include "tools/playtest/monkey/ProgressLedger.h"

#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "data/CDataManager.h"
#include "state/UserData.h"
#include "tools/playtest/Playtest.h"

namespace varnok {
namespace {

using Figures = std::vector<int64_t>;

// Puts the fields in one flat list, record after record: levels and steps of 3, 1 and 4, 0 become
// {3, 1, 4, 0}. The ids are dropped, so a record gained or lost shows in the length.
template <class Records, class... Fields>
Figures FieldsOf(const Records& records, Fields... fields) {
    Figures figures;
    for (const auto& [id, record] : records) {
        (figures.push_back(record.*fields), ...);
    }
    return figures;
}

Figures Wallet(const UserData& user) {
    const CoinData& coins = user.coinData;
    return {coins.GetCurrentCoin("Gold"), coins.GetCurrentCoin("Gem"), coins.GetCurrentCoin("TrainingPoint")};
}

/// What counts as progress in each table. A login's resets change none of it.
const std::map<std::string_view, Figures (*)(const UserData&)> kProgress{
    {"PlayerData",
     [](const UserData& user) {
         return Figures{user.playerData.level, user.playerData.exp};
     }},
    {"StageData",
     [](const UserData& user) {
         return Figures{user.stageData.normalPossibleStage, user.stageData.hardPossibleStage};
     }},
    {"CoinData", Wallet},
    {"ForceStatData",
     [](const UserData& user) {
         return FieldsOf(user.dicForceStatDatas, &ForceStatData::forceLevel, &ForceStatData::forceStep);
     }},
    {"BuffStatData",
     [](const UserData& user) {
         return FieldsOf(user.dicBuffStatDatas, &BuffStatData::buffLevel, &BuffStatData::buffStep);
     }},
    {"MindStatData", [](const UserData& user) { return FieldsOf(user.dicMindStatDatas, &MindStatData::mindLevel); }},
    {"InventoryData", [](const UserData& user) { return Figures{std::ssize(user.liItemDatas)}; }},
    {"GuideMissionData", [](const UserData& user) { return Figures{user.guideMissionData.guideMissionNumber}; }},
};

constexpr std::array<std::string_view, 2> kClearTables{"StageData", "StageFirstClearData"};

bool IsClearTable(std::string_view table) {
    return std::ranges::find(kClearTables, table) != kClearTables.end();
}

} // namespace

void ProgressLedger::NoteSave(std::string_view table) {
    if (const auto progress = kProgress.find(table); progress != kProgress.end()) {
        // The key is the map's own name, not the caller's view, whose text may be gone by the next
        // login.
        savedByPlayer[CDataManager::usn()][progress->first] = progress->second(CDataManager::userData());
    }
    if (const auto lost = lostClearSaves.find(CDataManager::usn()); lost != lostClearSaves.end()) {
        lost->second.erase(table);
    }
}

void ProgressLedger::NoteLostSave(std::string_view table) {
    if (IsClearTable(table)) {
        // As in NoteSave, the view kept is one into kClearTables, which outlives the caller's
        // text.
        lostClearSaves[CDataManager::usn()].insert(*std::ranges::find(kClearTables, table));
    }
}

void ProgressLedger::CheckLogin() const {
    const auto player = savedByPlayer.find(CDataManager::usn());
    if (player == savedByPlayer.end()) {
        return;
    }
    const auto lost = lostClearSaves.find(CDataManager::usn());
    // An emptied set stays in the map after NoteSave, so it counts as nothing lost. A lost
    // StageFirstClearData, which has no figures itself, still excuses StageData.
    const bool mayUndoAClear = lost != lostClearSaves.end() && !lost->second.empty();
    for (const auto& [table, saved] : player->second) {
        if (mayUndoAClear && IsClearTable(table)) {
            continue;
        }
        // Any difference throws, a gain as well as a loss.
        if (const Figures loaded = kProgress.at(table)(CDataManager::userData()); loaded != saved) {
            throw PlaytestFailure(fmt::format("{} was saved as {} but loaded as {}", table, saved, loaded));
        }
    }
}

} // namespace varnok
