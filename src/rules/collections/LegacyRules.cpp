/*
 * Prices, checks and carries out batches of legacy draws. The two refusals are asked first, one
 * for the coins and one for the levels left; PurchaseLegacies then draws and pays on the strength
 * of their answers. Prices depend on the player's step counter when they rise, so the batch is
 * priced before that counter moves.
 */
#include "rules/collections/LegacyRules.h"

#include <map>

#include "base/Format.h"
#include "base/Json.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/draws/Draws.h"
#include "rules/stats/Calculator_Common.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
bool HasRisingPrice(const VarnokLegacyTypeTable& type) {
    return type.gachaPayType == "Increase";
}

int64_t GetLegacyBatchPrice(const UserData& user, const VarnokLegacyTypeTable& type, int count) {
    if (!HasRisingPrice(type)) {
        // Widened before multiplying: 100 draws at 50,000,000 come to 5,000,000,000, which 32 bits
        // cannot hold.
        return int64_t{type.priceValue} * count;
    }
    int64_t price = 0;
    // The counter itself stays put here, so the draw's offset stands in for it: a batch of 3 adds
    // the prices at offsets 0, 1 and 2.
    for (int draw = 0; draw < count; ++draw) {
        price += Calculator_Common::GetVarnokLegacyPriceValue_IncreasePerTraining(user, type, draw);
    }
    return price;
}

std::string GetLegacyTypeName(std::string_view legacyType) {
    const std::map<std::string_view, int> names = {{kLegacyTypes[0], TextId::LegacyGold},
                                                   {kLegacyTypes[1], TextId::LegacyTraining},
                                                   {kLegacyTypes[2], TextId::LegacyGem},
                                                   {kLegacyTypes[3], TextId::LegacyRift}};
    const auto found = names.find(legacyType);
    return found == names.end() ? std::string() : CDataManager::GetStrExTableLocale(found->second);
}

int64_t CountRemainingLegacyLevels(const UserData& user, std::string_view legacyType) {
    int64_t remaining = 0;
    for (const auto& [id, row] : CDataManager::dicVarnokLegacyStatTable) {
        if (row.legacyTypeId == legacyType) {
            const VarnokLegacyData* legacy = user.dicVarnokLegacyData.Find(id);
            // A legacy not yet owned counts from level 0. With a top level of 50, one at level 7
            // leaves 43 and an unowned one 50, together 93.
            remaining += row.legacyMaxLevel - (legacy ? legacy->varnokLegacyLevel : 0);
        }
    }
    return remaining;
}

std::optional<Refusal> FindLegacyPriceRefusal(const UserData& user, const VarnokLegacyTypeTable& type, int count) {
    if (user.coinData.IsPossiblePurchase(type.priceType, GetLegacyBatchPrice(user, type, count))) {
        return std::nullopt;
    }
    return LackOf(type.priceType);
}

// A batch is refused whole: with 12 levels left, 10 draws pass and 30 do not.
std::optional<Refusal> FindLegacyLevelRefusal(const UserData& user, const VarnokLegacyTypeTable& type, int count) {
    if (CountRemainingLegacyLevels(user, type.legacyTypeId) >= count) {
        return std::nullopt;
    }
    return Refusal{TextId::NoLegacyLeft, {GetLegacyTypeName(type.legacyTypeId)}};
}

LegacyBatch PurchaseLegacies(UserData& user, const VarnokLegacyTypeTable& type, int count, RandomSource& random) {
    SaveTogether together(user);
    LegacyBatch batch{.price = GetLegacyBatchPrice(user, type, count)};
    // Only a successful pick counts, so the loop ends after exactly count level gains. It relies
    // on FindLegacyLevelRefusal having found enough levels, or it could not finish.
    while (std::ssize(batch.drawn) < count) {
        // A pick of a legacy at its top level drops it from the draw and is made again.
        const int id = VarnokLegacyGachaRandom::GetVarnokLegacyGacha_One(user, type.legacyTypeId, random);
        if (id == VarnokLegacyGachaRandom::kNoLegacy) {
            continue;
        }
        // The index operator creates the entry at a first draw, so the id is written as well. The
        // level rises at once, so the next pick already sees it.
        user.dicVarnokLegacyData[id].varnokLegacyId = id;
        user.dicVarnokLegacyData[id].varnokLegacyLevel += 1;
        batch.drawn.push_back(id);
    }
    if (HasRisingPrice(type)) {
        user.varnokLegacyUserData.AddStep(type.priceType, count);
    }
    // Takes the price fixed at the top; asking again here would price the draws after the steps
    // just added.
    user.coinData.ConsumeCoin(type.priceType, batch.price);
    // The log's value is in the player's language, as it always was.
    user.SetCoinData(true, LogCategory::Log(eLogCategory::VarnokLegacy, eLogCategory::VarnokLegacyPurchase),
                     Format("{0} {1}회", GetLegacyTypeName(type.legacyTypeId), count));
    user.SetVarnokLegacyData(true, MakeLegacyGainData(user, batch.drawn));
    return batch;
}

std::string MakeLegacyGainData(const UserData& user, const std::vector<int>& drawn) {
    std::map<int, int> gained;
    std::vector<int> order;
    for (const int id : drawn) {
        // True only at an id's first appearance. Draws of 1003, 1001, 1003 give the order 1003,
        // 1001 with counts 2 and 1.
        if (gained[id]++ == 0) {
            order.push_back(id);
        }
    }
    Json data = Json::Object();
    for (const int id : order) {
        const Json numbers = Json::Array({gained[id], user.dicVarnokLegacyData.At(id).varnokLegacyLevel,
                                          CDataManager::dicVarnokLegacyStatTable.At(id).legacyMaxLevel});
        data.Set(std::to_string(id), numbers.Dump());
    }
    return data.Dump();
}

} // namespace varnok
