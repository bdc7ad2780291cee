/*
 * Looks up the two rifts in a fixed table and answers, for either of them, what a floor pays, what
 * a ticket costs and why an action is refused. Stage rows, progress and ticket coin come from the
 * matching StageKind; what differs between the two comes from the `Rift` row passed to each call.
 * No state is kept here: the player's wallet, price step and gauge live in the UserData that the
 * caller gives. The Refuse functions change nothing, while BuyTicket, TakeCharges and
 * ReturnCharges do not test their conditions again, so the matching refusal has to be asked first.
 */
#include "rules/stages/Rifts.h"

#include "base/Format.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/CGameUtils.h"
#include "rules/stages/StageKinds.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

using enum eStageBattleType;

// The cast is unchecked: it holds only because `kRifts` pairs this function with the rift, whose
// rows are RiftStageTable. An amount of 0 gives no line, so a floor may yield none, one or two.
std::vector<RewardLine> RiftPoints(const StageTable& stage) {
    const auto& row = static_cast<const RiftStageTable&>(stage);
    std::vector<RewardLine> lines;
    if (row.rewardRiftPoint != 0) {
        lines.push_back({"RiftPoint", row.rewardRiftPoint});
    }
    if (row.rewardHardDemonSoul != 0) {
        lines.push_back({"HardDemonSoul", row.rewardHardDemonSoul});
    }
    return lines;
}

// As RiftPoints, but the row must come from the deep rift's table; calling it with a rift row
// would read the wrong type.
std::vector<RewardLine> DeepRiftPoints(const StageTable& stage) {
    const auto& row = static_cast<const RiftHardStageTable&>(stage);
    if (row.rewardRiftHardPoint == 0) {
        return {};
    }
    return {{"RiftHardPoint", row.rewardRiftHardPoint}};
}

// Each row's `type` has to match its `points`, since that function casts the stage row to the
// table of its own kind. FindRift hands out pointers into this array.
const Rift kRifts[] = {
    {.type = RiftStage,
     .name = "Rift",
     .limitKey = "RiftStage",
     .soulCoin = "DemonSoul",
     .ticketLog = eLogCategory::RiftStageTicket,
     .hasPriceSteps = true,
     .boughtText = TextId::RiftTicketBought,
     .tooFewSoulsText = TextId::TooFewDemonSouls,
     .noTicketToSweepText = TextId::NoRiftTicketToSweep,
     .noTicketLeftText = TextId::NoRiftTicketLeft,
     .clearMission = "Daily_Training_Upgrade",
     .clearTitle = "RiftStage_Clear",
     .usesTutorialBox = true,
     .board = eRankType::Rank_RiftStage,
     .points = RiftPoints},
    {.type = RiftHardStage,
     .name = "RiftHard",
     .limitKey = "RiftHardStage",
     .soulCoin = "HardDemonSoul",
     .ticketLog = eLogCategory::RiftHardStageTicket,
     .hasPriceSteps = false,
     .boughtText = TextId::AbyssTicketBought,
     .tooFewSoulsText = TextId::TooFewGreaterDemonSouls,
     .noTicketToSweepText = TextId::NoAbyssTicketToSweep,
     .noTicketLeftText = TextId::NoAbyssTicketLeft,
     .board = eRankType::Rank_RiftHardStage,
     .points = DeepRiftPoints},
};

// The number of the price step reached, counted from 0. Only a rift with `hasPriceSteps` has use
// for it.
int Step(const UserData& user) {
    return user.dicContentsLimitDatas.At(std::string(Rifts::kStepKey)).currentCount;
}

} // namespace

const Rift* FindRift(eStageBattleType type) {
    const auto found = std::ranges::find(kRifts, type, &Rift::type);
    return found == std::end(kRifts) ? nullptr : found;
}

// For callers that already know the type is a rift; any other type throws, where FindRift would
// give null.
const Rift& RiftOf(eStageBattleType type) {
    const Rift* rift = FindRift(type);
    if (!rift) {
        throw std::out_of_range(Format("{0} is no rift", type));
    }
    return *rift;
}

namespace Rifts {

const StageKind& KindOf(const Rift& rift) {
    return StageKindOf(rift.type);
}

int StageCount(const Rift& rift) {
    return static_cast<int>(std::ssize(KindOf(rift).StageIds()));
}

const StageTable& Row(const Rift& rift, int stageId) {
    return KindOf(rift).Row(stageId);
}

const StageDebuffs* Debuffs(const Rift& rift, int stageId) {
    return KindOf(rift).chart.debuffs(stageId);
}

int PossibleStage(const UserData& user, const Rift& rift) {
    return user.stageData.*KindOf(rift).progress;
}

int64_t Tickets(const UserData& user, const Rift& rift) {
    return user.coinData[KindOf(rift).ticket];
}

int TicketLimit(const Rift& rift) {
    return CDataManager::dicContentsLimitTable.At(std::string(rift.limitKey)).limitCount;
}

// One price for each row of the table, in the table's own order, so that a step number serves
// directly as an index into the result.
std::vector<int64_t> PriceSteps() {
    std::vector<int64_t> prices;
    for (const auto& [step, row] : CDataManager::dicDemonSoulTable) {
        prices.push_back(row.demonSoulPer_RiftStageTicket);
    }
    return prices;
}

// The deep rift has one flat price from a constant and never looks at the step.
int64_t TicketPrice(const UserData& user, const Rift& rift) {
    if (!rift.hasPriceSteps) {
        return CDataManager::GetConst("HardDemonSoul_Per_RiftHardStageTicket");
    }
    const std::vector<int64_t> prices = PriceSteps();
    // The clamp keeps a stored step inside a table that has fewer rows: with prices for steps 0 to
    // 3, a stored 6 reads the price of step 3.
    return prices.at(std::clamp<size_t>(Step(user), 0, prices.size() - 1));
}

// Having exactly the price is enough, as only a smaller balance is refused.
std::optional<Refusal> RefuseTicketPurchase(const UserData& user, const Rift& rift) {
    if (user.coinData[rift.soulCoin] < TicketPrice(user, rift)) {
        return Refusal{rift.tooFewSoulsText};
    }
    return std::nullopt;
}

// The balance is not tested here, so RefuseTicketPurchase must have answered nothing beforehand.
// `together` lives to the end of the function and so spans both saves below.
void BuyTicket(UserData& user, const Rift& rift) {
    SaveTogether together(user);
    // The price is read before the step moves; read afterwards, it would be that of the following
    // ticket.
    const int64_t price = TicketPrice(user, rift);
    user.coinData.AddCoin(KindOf(rift).ticket, 1);
    user.coinData.ConsumeCoin(rift.soulCoin, price);
    if (rift.hasPriceSteps) {
        // The last step keeps its price for every further ticket of the period.
        int& step = user.dicContentsLimitDatas.At(std::string(kStepKey)).currentCount;
        // With four rows the steps run from 0 to 3: a purchase at step 2 leads to 3, and one at
        // step 3 computes 4 and is held at 3.
        step = std::min(step + 1, static_cast<int>(CDataManager::dicDemonSoulTable.Count()) - 1);
    }
    user.SetCoinData(true, LogCategory::Log(eLogCategory::StageTicket, rift.ticketLog), "");
    if (rift.hasPriceSteps) {
        user.SetContentsLimitData(true);
    }
}

std::optional<Refusal> RefuseNextStage(const UserData& user, const Rift& rift, int stageId) {
    if (stageId >= StageCount(rift)) {
        return Refusal{TextId::RiftLastFloor};
    }
    // The floor asked about is the one after `stageId`. With 7 as the highest open floor, going on
    // from 6 to 7 is allowed, while going on from 7 is refused, naming floor 7 as the one still to
    // be cleared.
    if (stageId >= PossibleStage(user, rift)) {
        return Refusal{TextId::RiftFloorNotCleared,
                       {CDataManager::GetStrTableLocale(Row(rift, stageId).stageNameDescId)}};
    }
    return std::nullopt;
}

std::optional<Refusal> RefuseStart(const UserData& user, const Rift& rift, int stageId, int runs) {
    // Tickets are compared with the whole series, so 3 runs need 3 tickets; the bag is then tested
    // against the floor's own maximum.
    if (runs > Tickets(user, rift)) {
        return Refusal{TextId::RaidTicketsShort};
    }
    return FindBagSpaceRefusal(user, Row(rift, stageId).dropBoxCountMax);
}

std::optional<Refusal> RefuseSweep(const UserData& user, const Rift& rift, int stageId) {
    if (Tickets(user, rift) <= 0) {
        return Refusal{rift.noTicketToSweepText};
    }
    if (std::optional<Refusal> bag = FindBagSpaceRefusal(user, Row(rift, stageId).dropBoxCountMax)) {
        return bag;
    }
    // The highest open floor is itself not cleared yet: with 7 open, floor 6 may be swept and
    // floor 7 may not.
    if (PossibleStage(user, rift) <= stageId) {
        return Refusal{TextId::StageNotReached};
    }
    return std::nullopt;
}

// Only training points and gold are scaled by `rates`; experience and the rift's own points are
// taken from the row as they stand.
std::vector<RewardLine> RollCoins(const UserData& user, const Rift& rift, const StageTable& row, RewardRates rates) {
    std::vector<RewardLine> lines;
    // At the highest level the experience line is left out altogether.
    if (row.rewardExp != 0 && !user.playerData.IsMaxLevel()) {
        lines.push_back({RewardLine::kExperience, row.rewardExp});
    }
    if (row.rewardTrainingPoint != 0) {
        lines.push_back(RatedLine("TrainingPoint", row.rewardTrainingPoint, rates.trainingPoint));
    }
    if (row.rewardGoldMin != 0) {
        lines.push_back(RatedLine("Gold", RollGold(row), rates.gold));
    }
    for (RewardLine& line : rift.points(row)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

int ChargesPerDraw() {
    return CDataManager::GetConst("Legend_Per_RiftHardStageTicket");
}

int Charges(const UserData& user) {
    return user.gachaRewardUserData.riftHardStageChargingCount;
}

// The gauge may hold more than one draw's worth, hence a comparison and not an equality.
bool IsGaugeFull(const UserData& user) {
    return Charges(user) >= ChargesPerDraw();
}

std::optional<Refusal> RefuseClaim(const UserData& user) {
    if (!IsGaugeFull(user)) {
        return Refusal{TextId::GaugeNotFull};
    }
    return FindBagSpaceRefusal(user, 1);
}

// One draw's worth is subtracted and the rest stays: if a draw takes 100, a gauge of 130 falls to
// 30. Nothing here stops it from going below 0, so RefuseClaim comes first.
void TakeCharges(UserData& user) {
    user.gachaRewardUserData.riftHardStageChargingCount -= ChargesPerDraw();
}

// The exact reverse of TakeCharges, adding to the current count instead of restoring a remembered
// one. Call it once for each taking that failed.
void ReturnCharges(UserData& user) {
    user.gachaRewardUserData.riftHardStageChargingCount += ChargesPerDraw();
}

} // namespace Rifts
} // namespace varnok
