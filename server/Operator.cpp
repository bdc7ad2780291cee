/*
 * Checks what an operator asks for and applies it to a server's data folder. For a gift, a PostOf
 * overload looks its names up in the charts through FindChartRow and packs it into a Post: a JSON
 * item naming a chart file, plus a count. Mail delivers that post, and AddCoupon stores its item
 * and count under a code. These checks run before a Transaction opens, and a throw before Commit
 * leaves the store as it was. BackUp works on files instead: it copies the database into a draft
 * and renames that once it is complete.
 */
#include "server/Operator.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/JsonValueExtention.h"
#include "base/Text.h"
#include "protocol/CouponTerms.h"
#include "server/Catalogue.h"
#include "server/Drafts.h"
#include "server/KillPoint.h"
#include "server/Restore.h"
#include "server/store/Schema.h"
#include "server/store/Store.h"

namespace varnok::server {
namespace {

/// What the draft of a backup is named for: "copy.db.3fa1b2c4.partial".
constexpr std::string_view kDraftPurpose = "partial";

/// Past this many, a refusal names the chart's column instead of listing what it holds.
constexpr size_t kMostNamesListed = 40;

/// A column of a chart that names what a post may give, and what the operator calls one of them and several.
struct ChartKey {
    // The chart and column drive the search in FindChartRow; the other two only word its refusal,
    // as in: There is no coin "x": the coins are a, b.
    std::string_view chart;
    std::string_view column;
    std::string_view one;
    std::string_view several;
};

constexpr ChartKey kCoins{"Coin", "CoinTable_Title", "coin", "coins"};
constexpr ChartKey kDrops{"EquipmentStat", "EquipmentDrop_Id", "equipment drop", "drops"};
constexpr ChartKey kBoxes{"GachaBox", "Gacha_Name", "box", "boxes"};
constexpr ChartKey kTitles{"VarnokTitle", "VarnokTitleTable_Id", "title", "titles"};
constexpr ChartKey kTexts{"String", "String_Key", "text", "texts"};

/// A post that names something the charts lack could never be claimed: the refusal says what there is.
Json FindChartRow(const ChartKey& key, const std::string& value) {
    // The rows are searched in order and the first match wins. Names are gathered on the way, so
    // the list is complete only when nothing matched, which is the one case that uses it.
    std::vector<Json> rows = Catalogue::ReadRows(key.chart);
    std::vector<std::string> names;
    for (Json& row : rows) {
        if (GetString(row[key.column]) == value) {
            // The row is a reference into a vector that dies with this call, so it is moved out; a
            // plain return would copy it.
            return std::move(row);
        }
        names.push_back(GetString(row[key.column]));
    }
    // With 40 names all are listed; with 41 coins the text becomes "the 41 coins are in the column
    // CoinTable_Title of the Coin chart".
    const std::string known = names.size() <= kMostNamesListed
                                  ? fmt::format("the {} are {}", key.several, Join(names, ", "))
                                  : fmt::format("the {} {} are in the column {} of the {} chart", names.size(),
                                                key.several, key.column, key.chart);
    throw std::runtime_error(fmt::format("There is no {} \"{}\": {}.", key.one, value, known));
}

// Only the row's existence matters here, so the result is dropped. The kind is checked before the
// amount, so a wrong kind is what gets reported when both are wrong.
void CheckCoins(const std::string& kind, int64_t amount) {
    FindChartRow(kCoins, kind);
    if (amount < 1) {
        throw std::runtime_error("The amount of coins must be at least 1.");
    }
}

// The id is compared as text: 7 matches a cell that reads "7", but not one that reads "07".
void CheckItem(int dropId) {
    FindChartRow(kDrops, std::to_string(dropId));
}

/// Returns the box's row.
Json CheckDraws(const std::string& box, int64_t draws) {
    // The range is tested first, so an impossible number is refused without reading the chart.
    if (draws < 1 || draws > DrawTable::kMaxDraws) {
        throw std::runtime_error(fmt::format("The number of draws must be from 1 to {}.", DrawTable::kMaxDraws));
    }
    return FindChartRow(kBoxes, box);
}

void CheckReward(const RewardListGift::Reward& reward) {
    const auto& [mainType, subType, value] = reward;
    // PostOf joins the sub types with commas, so a comma inside one would add an entry and shift
    // those after it against their types and values. Zero passes here, but coins and draws need at
    // least 1 in their own checks.
    if (Contains(subType, ",") || value < 0) {
        throw std::runtime_error("A reward's sub type must hold no comma, and its value must not be negative.");
    }
    if (mainType == "Coin") {
        CheckCoins(subType, value);
    } else if (mainType == "Equipment") {
        // For equipment the value is the drop id, not an amount, and the sub type is not looked
        // up.
        CheckItem(value);
    } else if (mainType == "Gacha") {
        CheckDraws(subType, value);
    } else if (mainType == "VarnokTitle") {
        FindChartRow(kTitles, subType);
    } else if (mainType != "Ticket" && mainType != "Shop" && mainType != "Selected_Gacha") {
        throw std::runtime_error(fmt::format("There is no reward of the type \"{}\".", mainType));
    }
}

// The other overloads end here once their gift is checked. Title, content and expiry stay unset:
// Mail fills them in, while AddCoupon takes only the item and its count.
Post PostOf(std::string_view chartFileName, Json item, int64_t itemCount) {
    return {.item = item.Set("chartFileName", chartFileName).Dump(), .itemCount = itemCount};
}

// The amount travels as the count, not in the item: 500 coins give an item that names the kind and
// an itemCount of 500.
Post PostOf(const CoinGift& gift) {
    CheckCoins(gift.kind, gift.amount);
    return PostOf("CoinTable.xlsx", Json::Object({{"CoinTable_Title", gift.kind}}), gift.amount);
}

// The id is looked up in the EquipmentStat chart, but the item carries it as DropBox_Id with the
// file name DropBoxTable.xlsx.
Post PostOf(const ItemGift& gift) {
    CheckItem(gift.dropId);
    return PostOf("DropBoxTable.xlsx", Json::Object({{"DropBox_Id", std::to_string(gift.dropId)}}), 1);
}

Post PostOf(const GachaGift& gift) {
    // The row is kept because the item also needs the box's Res_Name, which the gift does not
    // hold.
    const Json box = CheckDraws(gift.box, gift.draws);
    return PostOf("GachaBoxTable.xlsx", Json::Object({{"Gacha_Name", gift.box}, {"Res_Name", box["Res_Name"]}}),
                  gift.draws);
}

// Builds three parallel lists whose entries belong together by position. Rewards of Coin/a/5 and
// Gacha/b/2 become "Coin,Gacha", "a,b" and "5,2". The amounts are in the item, so the post itself
// counts as 1.
Post PostOf(const RewardListGift& gift) {
    std::vector<std::string> mainTypes;
    std::vector<std::string> subTypes;
    std::vector<std::string> values;
    for (const RewardListGift::Reward& reward : gift.rewards) {
        CheckReward(reward);
        mainTypes.push_back(reward.mainType);
        subTypes.push_back(reward.subType);
        values.push_back(std::to_string(reward.value));
    }
    const Json item = Json::Object({{"Reward_Main_Type", Join(mainTypes, ",")},
                                    {"Reward_Sub_Type", Join(subTypes, ",")},
                                    {"Reward_Value", Join(values, ",")},
                                    {"Res_Name", gift.icon}});
    return PostOf("PostRewardTable.xlsx", item, 1);
}

// Turns the operator's player id into the account number that mail is delivered to. Without an id
// it returns every account, which may be none; a named player without an account is an error.
std::vector<int64_t> Recipients(AccountStore& accounts, std::optional<int64_t> hid) {
    if (!hid) {
        return accounts.AllSerialNumbers();
    }
    if (const std::optional<Account> account = accounts.FindByPlayer(*hid)) {
        return {account->usn};
    }
    throw std::runtime_error(fmt::format("Player {} has no game account.", *hid));
}

} // namespace

namespace {

/// The commands work on a store that a server has made: a folder without one is a mistyped or missing --data.
const std::filesystem::path& RequireStore(const std::filesystem::path& dataFolder) {
    if (!HoldsDatabase(dataFolder / Store::kFileName)) {
        throw std::runtime_error(
            fmt::format("There is no Varnok store in {}: name the data folder that the server "
                        "runs on with --data.",
                        dataFolder.string()));
    }
    return dataFolder;
}

} // namespace

// Looks up the effective user, the one whose rights decide file access, and falls back to the bare
// number when the system has no entry for it.
std::string UserName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? user->pw_name : std::to_string(::geteuid());
}

// Members are initialised in the order of their declaration, so RequireStore refuses a wrong
// folder before the Store is opened.
Operator::Operator(const std::filesystem::path& dataFolder)
    : dataFolder(RequireStore(dataFolder)), store(std::make_unique<Store>(dataFolder, Database::Mode::OpenExisting)) {}

// Defined here because the header only declares Store, and the unique_ptr needs the complete type
// to delete it.
Operator::~Operator() = default;

int64_t Operator::FindPlayer(const std::string& nickname) const {
    // The transaction is a temporary that only reads: it ends with this statement, uncommitted,
    // and the accounts found outlive it.
    const std::vector<Account> accounts = Transaction(*store).accounts.FindByNickname(nickname);
    if (accounts.empty()) {
        throw std::runtime_error(fmt::format("No player is called \"{}\".", nickname));
    }
    if (accounts.size() > 1) {
        std::vector<std::string> holders;
        for (const Account& account : accounts) {
            holders.push_back(fmt::format("\"{}\" (player {})", account.nickname, account.hid));
        }
        throw std::runtime_error(
            fmt::format("\"{}\" is the name of {}, which were taken before names differing only "
                        "by case were refused. Name one with --player.",
                        nickname, Join(holders, ", ")));
    }
    return accounts.front().hid;
}

size_t Operator::Mail(std::optional<int64_t> hid, const Letter& letter, Time now) const {
    FindChartRow(kTexts, letter.content);
    // The gift's type picks the PostOf overload at compile time, so a new kind of gift without an
    // overload does not build.
    Post post = std::visit([](const auto& gift) { return PostOf(gift); }, letter.gift);
    post.title = "Gift";
    post.content = letter.content;
    post.expiresAt = now + letter.lifetime;

    Transaction transaction(*store);
    // Recipients are read in the transaction that delivers to them, and one commit covers them
    // all: if a delivery throws, nobody gets the post.
    const std::vector<int64_t> recipients = Recipients(transaction.accounts, hid);
    for (const int64_t usn : recipients) {
        transaction.mail.Deliver(usn, post);
    }
    transaction.Commit();
    return recipients.size();
}

void Operator::AddCoupon(const CouponOffer& offer) const {
    // The empty code needs its own test, since all_of holds for an empty range.
    const bool isCodeFit = !offer.code.empty() && offer.code.size() <= kMaxCouponCodeLength &&
                           std::ranges::all_of(offer.code, [](char c) { return std::isalnum(c) || c == '-'; });
    if (!isCodeFit) {
        throw std::runtime_error(fmt::format("A coupon code has 1 to {} letters, digits and hyphens, in plain ASCII.",
                                             kMaxCouponCodeLength));
    }
    if (offer.uses < 1) {
        throw std::runtime_error("A coupon must have at least 1 use.");
    }
    const Post post = std::visit([](const auto& gift) { return PostOf(gift); }, offer.gift);
    Transaction transaction(*store);
    // Add reports a taken code by returning false; the throw then skips the commit.
    if (!transaction.coupons.Add(
            {.code = offer.code, .item = post.item, .itemCount = post.itemCount, .usesLeft = offer.uses})) {
        throw std::runtime_error(fmt::format("The code \"{}\" is taken.", offer.code));
    }
    transaction.Commit();
}

void Operator::SetMaintenance(const std::optional<std::string>& notice) const {
    Transaction transaction(*store);
    transaction.SetMaintenance(notice);
    transaction.Commit();
}

void Operator::Announce(const std::string& text) const {
    Transaction transaction(*store);
    // The stored list is read, extended and written back in one transaction, so the earlier
    // announcements are kept.
    std::vector<std::string> texts = transaction.Announcements();
    texts.push_back(text);
    transaction.SetAnnouncements(texts);
    transaction.Commit();
}

void Operator::SetBarred(int64_t hid, const std::optional<std::string>& reason) const {
    Transaction transaction(*store);
    if (!transaction.players.SetBarred(hid, reason)) {
        throw std::runtime_error(fmt::format("There is no player {}.", hid));
    }
    transaction.Commit();
}

// Checks the folder and the name, copies into a draft beside the target, then renames it. The
// early checks give clear refusals, but RenameIfFree has the last word on whether the name is
// free.
void Operator::BackUp(const std::filesystem::path& copy) const {
    const auto taken = [&copy] {
        return std::runtime_error(
            fmt::format("{} exists already. Name a new file, so that nothing is overwritten.", copy.string()));
    };
    // Made absolute first, because a bare "copy.db" has an empty parent path.
    const std::filesystem::path folder = std::filesystem::absolute(copy).parent_path();
    // Only a filesystem_error with a permission code earns the advice about the user and folder;
    // other failures keep their own text.
    const auto cannotWrite = [&](const std::exception& error) {
        if (const auto* failure = dynamic_cast<const std::filesystem::filesystem_error*>(&error);
            failure && (failure->code() == std::errc::permission_denied ||
                        failure->code() == std::errc::operation_not_permitted)) {
            return std::runtime_error(
                fmt::format("Cannot write the copy {}: the user {} may not write in {}. Name a "
                            "file in a folder that this user may write in.",
                            copy.string(), UserName(), folder.string()));
        }
        return std::runtime_error(fmt::format("Cannot write the copy {}: {}", copy.string(), error.what()));
    };
    // Written under a name of its own first, so that a copy that failed half way never stands under its name, and a
    // second backup to the same name at the same moment writes a file of its own, which then finds the name taken.
    // Those that killed backups left are removed first, and those that backups still write are left alone.
    const auto isMissing = [](const std::error_code& code) {
        // A path that runs through a plain file gives not_a_directory, which counts as missing
        // too.
        return code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory;
    };
    std::error_code unseen;
    const bool isFolder = std::filesystem::is_directory(folder, unseen);
    if (unseen && !isMissing(unseen)) {
        throw cannotWrite(std::filesystem::filesystem_error("cannot look at", folder, unseen));
    }
    if (!isFolder) {
        throw std::runtime_error(
            fmt::format("Cannot write the copy {}: there is no folder {}. Name a file in one that exists.",
                        copy.string(), folder.string()));
    }
    // Does not follow a link, so even a link that points nowhere counts as a name already taken.
    const std::filesystem::file_status status = std::filesystem::symlink_status(copy, unseen);
    if (unseen && !isMissing(unseen)) {
        throw cannotWrite(std::filesystem::filesystem_error("cannot look for", copy, unseen));
    }
    if (std::filesystem::exists(status)) {
        throw taken();
    }
    // Lives outside the try so that the handler can tell whether there is a draft to remove, and
    // so that its path is still known after the copy.
    std::optional<Draft> draft;
    bool isPlaced = false;
    try {
        RemoveAbandonedDrafts(folder, kDraftPurpose);
        draft.emplace(copy, kDraftPurpose);
        Database(dataFolder / Store::kFileName, Database::Mode::OpenExisting).CopyTo(draft->Path());
        KillPoint("backup-copied");
        isPlaced = RenameIfFree(draft->Path(), copy);
    } catch (const std::exception& error) {
        if (draft) {
            RemoveDatabase(draft->Path());
        }
        throw cannotWrite(error);
    }
    // The name was taken after the first look. This is handled outside the try, where the handler
    // cannot reword it as a failure to write.
    if (!isPlaced) {
        RemoveDatabase(draft->Path());
        throw taken();
    }
    // The rename changed the folder, so it is the folder that is synced, and only after the copy
    // has its final name.
    SyncFolder(folder);
    RemoveKilledRestoresDrafts(dataFolder);
}

} // namespace varnok::server
