/*
 * Reads a server post into a typed Post and pays it into the player's state. ReadPost turns away
 * posts whose box, drop or title keys are not in the charts, and GrantPost relies on that when it
 * looks the same keys up with At. Coins, equipment and titles are given at once and listed as
 * gains. Boxes are only queued in the PostGrant, for DrawForPost to draw afterwards. The bag room
 * functions work from the Post alone, so they can be asked before anything is paid.
 */
#include "rules/mail/Posts.h"

#include <algorithm>

#include "base/Extention_Method.h"
#include "base/Json.h"
#include "base/JsonValueExtention.h"
#include "base/Text.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "data/ePIDList.h"
#include "rules/CGameUtils.h"
#include "state/LogCategory.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr std::string_view kRaidTitleType = "Raid_Complete";

/// The chart that names each kind, and the key by which a rank post names it instead; the first that a post has wins.
struct KindName {
    PostKind kind;
    std::string_view chartFileName;
    std::string_view rankKey;
};
// The order decides between kinds: a rank post that holds both PostRewardTable_Id and CoinTable_Id
// is read as a reward list.
constexpr KindName kKindNames[] = {
    {PostKind::RewardList, "PostRewardTable.xlsx", "PostRewardTable_Id"},
    {PostKind::Coin, "CoinTable.xlsx", "CoinTable_Id"},
    {PostKind::GachaBox, "GachaBoxTable.xlsx", "GachaBoxTable_Id"},
    {PostKind::Item, "DropBoxTable.xlsx", "DropBoxTable_Id"},
};

/// The select boxes that a list may hold, and the text that heads each.
constexpr std::pair<std::string_view, int> kSelectBoxTitles[] = {
    {"Legend", TextId::LegendSelectBox},
    {"Legend_Weapon", TextId::LegendWeaponSelectBox},
    {"Legend_Defense", TextId::LegendDefenseSelectBox},
    {"Legend_Accessory", TextId::LegendAccessorySelectBox}};

/// The products whose purchase a list may give back.
constexpr ePIDList kGivenBackProducts[] = {ePIDList::RiftPack3, ePIDList::RiftPack2, ePIDList::RaidPointPack2,
                                           ePIDList::RaidPointPack3};

// A rank post is recognised by which key it contains, any other post by the exact chart file name.
// The pointer returned leads into the constant table, so it stays valid; null means that no kind
// matched.
const KindName* FindKind(const Json& item, bool isRank) {
    const std::string chartFileName = SafeGetString(item, "chartFileName");
    const auto found = std::ranges::find_if(kKindNames, [&](const KindName& name) {
        return isRank ? item.Contains(name.rankKey) : chartFileName == name.chartFileName;
    });
    return found == std::end(kKindNames) ? nullptr : found;
}

/// The reward description, which the server may also send as JSON text.
Json ReadItem(const Json& post) {
    const Json* item = post.Find("item");
    if (!item) {
        return Json::Object();
    }
    if (item->IsString()) {
        // Empty text, text that does not parse and JSON that is not an object all end as an empty
        // object, so the caller has no error case to handle.
        const std::optional<Json> parsed = item->AsString().empty() ? Json::Object() : Json::TryParse(item->AsString());
        return parsed && parsed->IsObject() ? *parsed : Json::Object();
    }
    return item->IsObject() ? *item : Json::Object();
}

// Accepts the count as an integer or as text holding one. A missing count, another JSON type or
// unreadable text gives 0.
int64_t ReadCount(const Json& post) {
    const Json* count = post.Find("itemCount");
    if (!count) {
        return 0;
    }
    if (count->IsInteger()) {
        return count->AsLong();
    }
    return count->IsString() ? ParseLong(count->AsString()).value_or(0) : 0;
}

bool IsKnownDrop(int dropBoxId) {
    return CDataManager::dicDropBoxToEquipmentTable.Find(dropBoxId) != nullptr;
}

/// Whether every key that an entry names is in the charts.
bool IsPayable(const PostReward& reward) {
    // Only these three types name a chart key. GiveReward later uses At and an unchecked ParseInt
    // on the same fields, so a new type that looks up a chart needs its check here as well.
    if (reward.mainType == "Equipment") {
        return IsKnownDrop(reward.value);
    }
    if (reward.mainType == "VarnokTitle") {
        const std::optional<int> title = ParseInt(reward.subType);
        return title && CDataManager::dicVarnokTitleTable.Find(*title) != nullptr;
    }
    if (reward.mainType == "Gacha") {
        return CDataManager::dicGachaBoxTable.Find(reward.subType) != nullptr;
    }
    return true;
}

// The three texts are parallel comma lists joined by position: types "Coin,Ticket" with values
// "500,2" give a Coin entry of 500 and a Ticket entry of 2. Surplus sub types or values are
// ignored, but a list shorter than the main types fails. One bad entry rejects the whole list, so
// a post is not paid in part.
std::optional<std::vector<PostReward>> ReadRewards(const Json& item) {
    const std::vector<std::string> mainTypes = Split(SafeGetString(item, "Reward_Main_Type"), ',');
    const std::vector<std::string> subTypes = Split(SafeGetString(item, "Reward_Sub_Type"), ',');
    const std::vector<std::string> values = Split(SafeGetString(item, "Reward_Value"), ',');
    if (subTypes.size() < mainTypes.size() || values.size() < mainTypes.size()) {
        return std::nullopt;
    }
    std::vector<PostReward> rewards;
    for (size_t index = 0; index < mainTypes.size(); ++index) {
        const std::optional<int> value = ParseInt(values[index]);
        if (!value) {
            return std::nullopt;
        }
        rewards.push_back({mainTypes[index], subTypes[index], *value});
        if (!IsPayable(rewards.back())) {
            return std::nullopt;
        }
    }
    return rewards;
}

void SaveCoins(UserData& user, const Post& post) {
    user.SetCoinData(true, LogCategory::Log(eLogCategory::Mail, eLogCategory::MailGain), post.content);
}

// The wallet has to change before SaveCoins, which hands it over for saving. The post's content
// key goes along into the log entry.
void GiveCoin(UserData& user, const Post& post, const std::string& coinType, int64_t amount, Gains& gains) {
    gains.emplace_back(GainedCoin{coinType, amount});
    user.coinData.AddCoin(coinType, amount);
    SaveCoins(user, post);
}

// The drop id must be in the chart, which ReadPost has checked for item posts and for list entries
// alike. The item enters the bag before SetInventoryData, so that the saved inventory includes it.
void GiveEquipment(UserData& user, int dropBoxId, Gains& gains) {
    const EquipmentStatTable& row = CDataManager::dicDropBoxToEquipmentTable.At(dropBoxId);
    const ItemPtr item = MakeRewardItem(row, row.grade);
    gains.emplace_back(item);
    user.AddItemData(item);
    user.SetInventoryData(
        true, LogCategory::EquipInsert(eLogCategory::Mail, eLogCategory::MailGain, LogCategory::GetLogItems(item)),
        LogCategory::GetEquipName(item->itemId));
    user.CheckItemBookFirstGain_One(item);
}

/// A raid title opens every raid title whose condition is at least its own; a title of another kind opens none.
void OpenRaidTitles(UserData& user, int titleId, Gains& gains) {
    const int given = CDataManager::dicVarnokTitleTable.At(titleId).varnokTitleObjectValue;
    for (const auto& [id, row] : CDataManager::dicVarnokTitleTable) {
        VarnokTitleData* record = user.dicVarnokTitleDatas.Find(id);
        // With a given value of 3, raid titles of 3 and 5 open while one of 2 stays shut. Titles
        // already open are skipped, so they are neither listed as gains nor flagged as a first
        // gain again.
        if (row.varnokTitleType == kRaidTitleType && row.varnokTitleObjectValue >= given && record && !record->isOpen) {
            record->isFirstGain = true;
            record->isOpen = true;
            gains.emplace_back(*record);
        }
    }
    user.SetVarnokTitleData(true);
}

void GiveBackPurchases(UserData& user) {
    for (const ePIDList product : kGivenBackProducts) {
        PurchaseLimitData* record = user.dicPurchaseLimitDatas.Find(ToDesc(product));
        const PurchaseLimitTable* limit = CDataManager::dicPurchaseLimitTable.Find(ToDesc(product));
        // The count rises by one but not past the chart's limit: with a limit of 2, a count of 1
        // becomes 2 and a count of 2 stays. A product without a record or a chart row is passed
        // over.
        if (record && limit && record->currentCount < limit->purchaseLimitCount) {
            ++record->currentCount;
        }
    }
    user.SetPurchaseLimitData(true);
}

// Chooses by main type where a reward ends up: in the player's state with a gain or a notice, or
// in the grant as a draw or select box still to be opened. A type that no branch matches changes
// nothing.
void GiveReward(UserData& user, const Post& post, const PostReward& reward, PostGrant& grant) {
    if (reward.mainType == "Ticket") {
        // Both stage limits receive the full value, so a reward of 2 adds 2 to each, while a
        // single notice reports the 2.
        for (const std::string_view limit : {"NormalStage_Boss", "HardStage_Boss"}) {
            if (ContentsLimitData* record = user.dicContentsLimitDatas.Find(limit)) {
                record->currentCount += reward.value;
            }
        }
        user.SetContentsLimitData(true);
        grant.notices.push_back({TextId::BossTicketsGiven, {reward.value}});
    } else if (reward.mainType == "Equipment") {
        GiveEquipment(user, reward.value, grant.gains);
    } else if (reward.mainType == "VarnokTitle") {
        // The sub type can be dereferenced unchecked because IsPayable has already parsed it and
        // found its title.
        OpenRaidTitles(user, *ParseInt(reward.subType), grant.gains);
        grant.isTitleOpened = true;
    } else if (reward.mainType == "Gacha") {
        // The draw keeps the address of the chart row, so the chart must stay loaded until the
        // draw has been made.
        grant.draws.push_back({&CDataManager::dicGachaBoxTable.At(reward.subType), reward.value});
    } else if (reward.mainType == "Shop" && reward.subType == "PurchaseLimitAdd") {
        GiveBackPurchases(user);
        grant.notices.push_back({TextId::PurchasesGivenBack});
    } else if (reward.mainType == "Coin") {
        GiveCoin(user, post, reward.subType, reward.value, grant.gains);
    } else if (reward.mainType == "Selected_Gacha") {
        // A grade word that is not in the table still yields a select box, with an empty heading.
        const auto title =
            std::ranges::find(kSelectBoxTitles, reward.subType, &std::pair<std::string_view, int>::first);
        grant.selectBoxes.emplace_back(reward.subType, title == std::end(kSelectBoxTitles)
                                                           ? ""
                                                           : CDataManager::GetStrExTableLocale(title->second));
    }
}

} // namespace

// The search result is used without a check, which holds because each PostKind has a row in
// kKindNames. A new kind needs its row there.
std::string_view Post::MailType() const {
    return std::ranges::find(kKindNames, kind, &KindName::kind)->chartFileName;
}

std::optional<Post> ReadPost(const Json& post) {
    const Json item = ReadItem(post);
    // The rank mark sits on the post itself, while the keys that tell the kind sit in its item. It
    // must be read first, as it selects how FindKind looks.
    const bool isRank = post.Contains("rankType");
    const KindName* kind = FindKind(item, isRank);
    if (!kind) {
        return std::nullopt;
    }
    Post read{.kind = kind->kind,
              .inDate = SafeGetString(post, "inDate"),
              .content = SafeGetString(post, "content"),
              .expiry = CDataManager::StringToDateTime(SafeGetString(post, "expirationDate")),
              .isRank = isRank,
              .resName = SafeGetString(item, "Res_Name")};
    switch (read.kind) {
    case PostKind::Coin:
        read.coinType = SafeGetString(item, "CoinTable_Title");
        read.count = ReadCount(post);
        break;
    case PostKind::Item:
        // An id that does not parse becomes 0 and then faces the same chart check as any other.
        read.dropBoxId = ParseInt(SafeGetString(item, "DropBox_Id")).value_or(0);
        if (!IsKnownDrop(read.dropBoxId)) {
            return std::nullopt;
        }
        break;
    case PostKind::GachaBox:
        read.gachaBoxId = SafeGetString(item, "Gacha_Name");
        read.count = ReadCount(post);
        if (!CDataManager::dicGachaBoxTable.Find(read.gachaBoxId)) {
            return std::nullopt;
        }
        break;
    case PostKind::RewardList:
        // This case declares a variable without braces, so it has to stay last: a case label after
        // it would jump over the initialisation and not compile.
        std::optional<std::vector<PostReward>> rewards = ReadRewards(item);
        if (!rewards) {
            return std::nullopt;
        }
        read.rewards = std::move(*rewards);
        break;
    }
    return read;
}

int BagRoomOf(const Post& post) {
    switch (post.kind) {
    case PostKind::Item:
        return 1;
    case PostKind::GachaBox:
        return static_cast<int>(post.count);
    case PostKind::RewardList:
        // The substring test catches both "Gacha" and "Selected_Gacha". A list of one Gacha entry
        // with 10 draws, one Selected_Gacha and one Coin therefore asks for 2.
        return static_cast<int>(std::ranges::count_if(
            post.rewards, [](const PostReward& reward) { return reward.mainType.find("Gacha") != std::string::npos; }));
    case PostKind::Coin:
        break;
    }
    return 0;
}

// Counts posts and does not add up BagRoomOf, so a box post of 10 draws would count as 1 here.
// Three item posts and two coin posts give 3.
int BagRoomOfAll(const std::vector<const Post*>& posts) {
    return static_cast<int>(
        std::ranges::count_if(posts, [](const Post* post) { return post->kind != PostKind::Coin; }));
}

bool IsClaimedByAll(const Post& post) {
    return post.kind == PostKind::Coin || post.kind == PostKind::Item;
}

// Posts that need no room skip the bag check, so a coin post can be claimed with a full bag.
std::optional<Refusal> FindPostRefusal(const UserData& user, const Post& post) {
    const int room = BagRoomOf(post);
    return room > 0 ? FindBagSpaceRefusal(user, room) : std::nullopt;
}

// Expects a post that came from ReadPost, since the lookups below do not handle a missing key. The
// SaveTogether is declared first so that it spans each save made while paying, including those for
// the entries of a list.
PostGrant GrantPost(UserData& user, const Post& post) {
    SaveTogether together(user);
    PostGrant grant;
    switch (post.kind) {
    case PostKind::Coin:
        GiveCoin(user, post, post.coinType, post.count, grant.gains);
        break;
    case PostKind::Item:
        GiveEquipment(user, post.dropBoxId, grant.gains);
        break;
    case PostKind::GachaBox:
        grant.draws.push_back({&CDataManager::dicGachaBoxTable.At(post.gachaBoxId), static_cast<int>(post.count)});
        break;
    case PostKind::RewardList:
        for (const PostReward& reward : post.rewards) {
            GiveReward(user, post, reward, grant);
        }
        break;
    }
    return grant;
}

// Takes one queued entry of PostGrant::draws and logs it under the same mail categories as the
// rewards given at once.
void DrawForPost(UserData& user, const BoxDraw& draw, std::function<void(const ItemList&)> onDrawn) {
    DrawRewardBox(user, draw, eLogCategory::Mail, eLogCategory::MailGain, {}, std::move(onDrawn));
}

} // namespace varnok
