#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "rules/Refusal.h"
#include "rules/unlock/ContentsUnlockKey.h"

namespace varnok {

constexpr int kItemsPerBag = 100;

class UserData;

/// Nothing when the player's bags hold that many more items; otherwise the notice says how many places it needs and
/// how many are free. A full bag is no error, so nothing is changed.
std::optional<Refusal> FindBagSpaceRefusal(const UserData& user, int addItemCount);
inline bool HasBagSpace(const UserData& user, int addItemCount) {
    return !FindBagSpaceRefusal(user, addItemCount);
}

/// Small services for every feature.
namespace CGameUtils {

/// FindContentsLock on the player's state; with `isOpenTextPopup`, a refusal is shown in a toast.
bool IsPossibleUnlockContents(const ContentsUnlockKey& key, bool isOpenTextPopup, bool isPossibleAddCheck = false);

/// FindBagSpaceRefusal on the player's state; a refusal is shown in a toast.
bool IsEnoughBagSpace(int addItemCount);

/// A small toast that lets taps through.
void ShowToastPopup(std::string_view message, float sec);

/// Of two world positions along the road. Exactly `range` apart is in range.
bool IsInRageX(float x1, float x2, float range);

/// The point of the world under a point of the screen, whose y runs down. `cameraSize` is half the view's height.
Vec2 GetMousePosition(Vec2 mousePosition, Vec2 screenSize, Vec2 cameraPosition, float cameraSize);

std::string setStringBuilder(std::span<const std::string_view> str);
std::string setStringAppend(std::string_view str1, std::string_view str2, std::string_view str3 = {},
                            std::string_view str4 = {}, std::string_view str5 = {});
/// Splits at every comma, keeping empty pieces.
std::vector<std::string> GetSplitString(std::string_view arrValues);

// In lower-case hexadecimal.
std::string SHA256Hash(std::string_view strToEncrypt);
std::string MD5Hash(std::string_view strToEncrypt);
std::string ToHexString(std::string_view bytes);

} // namespace CGameUtils
} // namespace varnok
