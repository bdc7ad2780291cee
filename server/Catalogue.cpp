/*
 * Loads the built charts and the server's JSON tables from the assets folder, and draws from
 * weighted tables. The four results that are kept go through Once, which runs a loader under the
 * catalogue's mutex on the first call and hands out the same object afterwards. ReadChartFile and
 * ReadRows keep nothing and take no lock. ChartArchive shares that mutex but holds its files
 * weakly, so the callers' pointers decide how long one stays in memory.
 */
#include "server/Catalogue.h"

#include <algorithm>

#include "base/Digest.h"
#include "base/Files.h"
#include "base/JsonValueExtention.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "data/Charts.h"

namespace varnok::server {
namespace {

std::string ReadChart(std::string_view name) {
    return ReadFile(BuiltChartPath(Paths::Assets(), name));
}

Json ReadServerTable(std::string_view fileName) {
    return Json::Parse(ReadFile(Paths::Assets() / "server" / fileName));
}

Catalogue::ChartHashes HashCharts() {
    Catalogue::ChartHashes hashes;
    for (const ChartInfo& info : AllCharts()) {
        hashes.emplace(info.name, Sha256Hex(ReadChart(info.name)));
    }
    return hashes;
}

Catalogue::DrawTables LoadDrawTables() {
    Catalogue::DrawTables tables;
    for (const auto& [name, entries] : ReadServerTable("probabilities.json").Members()) {
        for (const Json& entry : entries.Elements()) {
            // Skipped before tables[name] can make an entry, so a table with no positive weight is
            // absent from the map rather than present and empty, and the running weights strictly
            // increase.
            if (const int64_t weight = entry["weight"].AsLong(); weight > 0) {
                tables[name].Add(entry["DropBox_Id"].AsInt(), weight);
            }
        }
    }
    return tables;
}

std::vector<RewardTier> LoadRaidTiers() {
    std::vector<RewardTier> tiers;
    for (const Json& tier : ReadServerTable("rank_rewards.json").Elements()) {
        tiers.push_back({tier["startRank"].AsInt(), tier["endRank"].AsInt(), tier["rewardItems"]});
    }
    return tiers;
}

std::vector<std::string> LoadForbiddenNicknameWords() {
    std::vector<std::string> words;
    // This runs while Once holds the mutex, which is not recursive: ReadRows will do because it
    // takes no lock, but a call to a method that does would deadlock.
    for (const Json& row : Catalogue::ReadRows("ForbiddenWord")) {
        if (!EqualsIgnoreCase(SafeGetString(row, "Fobidden_Type"), "Chat")) {
            words.push_back(GetString(row["Forbidden_Word"]));
        }
    }
    return words;
}

} // namespace

void DrawTable::Add(int dropId, int64_t weight) {
    dropIds.push_back(dropId);
    // Keeps running totals: weights 5, 3 and 2 are stored as 5, 8 and 10. Entries subtracts
    // neighbours to get the weights back.
    runningWeights.push_back(weight + (runningWeights.empty() ? 0 : runningWeights.back()));
}

std::vector<std::pair<int, int64_t>> DrawTable::Entries() const {
    std::vector<std::pair<int, int64_t>> entries;
    for (size_t i = 0; i < dropIds.size(); ++i) {
        entries.emplace_back(dropIds[i], runningWeights[i] - (i > 0 ? runningWeights[i - 1] : 0));
    }
    return entries;
}

// Needs at least one entry, since back() on an empty vector is undefined.
int DrawTable::Draw(RandomSource& random) const {
    const int64_t roll = random.RangeLong(0, runningWeights.back());
    // Finds the first total above the roll. With totals 5, 8 and 10, rolls 0 to 4 give the first
    // drop, 5 to 7 the second, 8 and 9 the third; the roll must stay below 10, or no entry is
    // found.
    return dropIds[std::ranges::upper_bound(runningWeights, roll) - runningWeights.begin()];
}

template <typename T>
const T& Catalogue::Once(std::optional<T>& kept, T (*load)()) {
    // Held through the load, so threads that come meanwhile wait instead of loading again. A load
    // that throws leaves `kept` empty, and the next call tries anew.
    const std::scoped_lock lock(mutex);
    if (!kept) {
        kept = load();
    }
    return *kept;
}

const Catalogue::ChartHashes& Catalogue::ChartFileHashes() {
    return Once(chartHashes, HashCharts);
}

const Catalogue::DrawTables& Catalogue::AllDrawTables() {
    return Once(drawTables, LoadDrawTables);
}

const std::vector<RewardTier>& Catalogue::RaidTiers() {
    return Once(raidTiers, LoadRaidTiers);
}

const std::vector<std::string>& Catalogue::ForbiddenNicknameWords() {
    return Once(forbiddenWords, LoadForbiddenNicknameWords);
}

std::string Catalogue::ReadChartFile(std::string_view chartName) {
    return ReadChart(chartName);
}

std::vector<Json> Catalogue::ReadRows(std::string_view chartName) {
    return Json::Parse(ReadChart(chartName)).Elements();
}

std::shared_ptr<const std::string> Catalogue::ChartArchive(std::string_view name) {
    constexpr size_t kNameLength = 64;
    // Checked before the name joins a path: with no slash or dot let through, it cannot lead out
    // of the folder. Upper-case digits are refused too.
    if (name.size() != kNameLength || name.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
        return nullptr;
    }
    const std::scoped_lock lock(mutex);
    // Those that nobody is being sent leave no name behind either.
    std::erase_if(archives, [](const auto& entry) { return entry.second.expired(); });
    const auto kept = archives.find(name);
    if (kept != archives.end()) {
        return kept->second.lock();
    }
    std::optional<std::string> file = TryReadFile(Paths::Assets() / "charts/content/chart" / name);
    if (!file) {
        return nullptr;
    }
    auto archive = std::make_shared<const std::string>(std::move(*file));
    archives.emplace(name, archive);
    return archive;
}

} // namespace varnok::server
