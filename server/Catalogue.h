#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/RandomSource.h"

namespace varnok::server {

/// The odds of one gacha table.
class DrawTable {
public:
    /// In one request.
    static constexpr int kMaxDraws = 1000;

    void Add(int dropId, int64_t weight);
    int Draw(RandomSource& random) const;
    /// Each drop id with its own weight, in the order added.
    std::vector<std::pair<int, int64_t>> Entries() const;

private:
    std::vector<int> dropIds;
    std::vector<int64_t> runningWeights;
};

/// What the raid pays for a range of places.
struct RewardTier {
    int startRank;
    int endRank;
    Json rewardItems;

    /// The tier 0-0 is for every ranked player, on top of the tier of their place.
    bool Covers(int64_t rank) const { return startRank == 0 || (startRank <= rank && rank <= endRank); }
};

/// The built charts and the server's own tables. Each is read when it is first needed, so that a start reads none.
/// It never touches the registries of a client in the same process, and any thread may use it.
/// A file that is missing or malformed throws.
class Catalogue {
public:
    /// The hash of each chart's file, by the chart's name.
    using ChartHashes = std::map<std::string, std::string, std::less<>>;
    using DrawTables = std::map<std::string, DrawTable, std::less<>>;

    const ChartHashes& ChartFileHashes();
    const DrawTables& AllDrawTables();
    const std::vector<RewardTier>& RaidTiers();
    const std::vector<std::string>& ForbiddenNicknameWords();

    /// A chart's file as the client downloads it. Read anew each time: a client asks only for what it lacks, and
    /// holding every chart would keep some megabytes for the life of the server.
    static std::string ReadChartFile(std::string_view chartName);
    /// The rows of one of the charts that the server itself reads.
    static std::vector<Json> ReadRows(std::string_view chartName);
    /// A file of the content server; none unless the name is 64 hexadecimal digits and there is such a file. It is
    /// read once for all the clients that are being sent it at the same time, and let go when the last has it.
    std::shared_ptr<const std::string> ChartArchive(std::string_view name);

private:
    template <typename T>
    const T& Once(std::optional<T>& kept, T (*load)());

    std::mutex mutex;
    std::optional<ChartHashes> chartHashes;
    std::optional<DrawTables> drawTables;
    std::optional<std::vector<RewardTier>> raidTiers;
    std::optional<std::vector<std::string>> forbiddenWords;
    std::map<std::string, std::weak_ptr<const std::string>, std::less<>> archives;
};

} // namespace varnok::server
