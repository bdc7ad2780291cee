#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "rules/Refusal.h"
#include "rules/rewards/Gains.h"

namespace varnok {

class Json;
class UserData;

/// What a post pays; one kind a chart of the operators' tool.
enum class PostKind { Coin, Item, GachaBox, RewardList };

/// One reward of a post that carries several.
struct PostReward {
    bool operator==(const PostReward&) const = default;

    std::string mainType;
    std::string subType;
    int value = 0;
};

/// A waiting post, as the mailbox list gives it.
struct Post {
    /// The name of the chart that the kind comes from, which the operators' tool writes.
    std::string_view MailType() const;

    PostKind kind = PostKind::Coin;
    std::string inDate;  ///< The server's name for it, sent back to claim it.
    std::string content; ///< A key of the String chart.
    DateTime expiry;     ///< None when it never had one, which makes it gone at once.
    bool isRank = false;
    std::string coinType;
    int64_t count = 0; ///< Coins of a coin post, draws of a box post.
    int dropBoxId = 0;
    std::string gachaBoxId;
    std::string resName; ///< The icon of a box or of a list of rewards.
    std::vector<PostReward> rewards;
};

/// Nothing for a post that the game cannot pay: of a kind it does not know, or naming a box, a drop or a title that
/// the charts lack. Such a post gets no row, and stays on the server.
std::optional<Post> ReadPost(const Json& post);

/// Room in the bag that claiming it alone needs: one for an item, one a draw of a box, one for each box or select box
/// of a list (whatever its draws).
int BagRoomOf(const Post& post);
/// Room that the claim-all asks for: one for each of these posts that is not a coin post.
int BagRoomOfAll(const std::vector<const Post*>& posts);
/// Whether the claim-all takes it. Boxes and lists of rewards are claimed one at a time.
bool IsClaimedByAll(const Post& post);

std::optional<Refusal> FindPostRefusal(const UserData& user, const Post& post);

/// What a received post gave at once, and what it leaves to follow.
struct PostGrant {
    Gains gains;
    std::vector<Refusal> notices; ///< Toasts, in order.
    std::vector<BoxDraw> draws;
    /// Grade words of select boxes, each with the name that heads it.
    std::vector<std::pair<std::string, std::string>> selectBoxes;
    bool isTitleOpened = false;
};

/// Pays a post that the server has handed over, and saves each table it changes, in a save scope that the caller opens
/// with the post's claim. Draws are only started by `DrawForPost`.
PostGrant GrantPost(UserData& user, const Post& post);

void DrawForPost(UserData& user, const BoxDraw& draw, std::function<void(const ItemList&)> onDrawn);

} // namespace varnok
