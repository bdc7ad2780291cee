/*
 * Answers yes-or-no questions about locks and bag room, and offers small helpers for positions,
 * strings and hashes. The two questions share one pattern: a Find function returns an optional
 * Refusal, empty meaning allowed, and the wrapper turns a refusal into a toast and a false.
 * FindBagSpaceRefusal works on the user it is given, while the wrappers take theirs from
 * CDataManager.
 */
#include "rules/CGameUtils.h"

#include <algorithm>

#include "base/CommonExtention.h"
#include "base/Digest.h"
#include "core/popups/CommonTextPopup.h"
#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "rules/unlock/ContentsLock.h"
#include "state/UserData.h"

namespace varnok {

std::optional<Refusal> FindBagSpaceRefusal(const UserData& user, int addItemCount) {
    // Widened before multiplying, so the product cannot overflow an int. With 2 bags and 150
    // items, 50 places are free: a request for 50 passes, one for 60 is refused with the values 60
    // and 50. More items than places makes this negative, which the notice shows as 0.
    const int64_t free = int64_t{user.purchaseData.inventoryBagCount} * kItemsPerBag - std::ssize(user.liItemDatas);
    if (free >= addItemCount) {
        return std::nullopt;
    }
    // Told with the room that it takes, so that the player knows how much to sell: a hundred draws need a hundred.
    return Refusal{TextId::BagRoomNeeded, {addItemCount, std::max<int64_t>(free, 0)}};
}

namespace CGameUtils {

bool IsPossibleUnlockContents(const ContentsUnlockKey& key, bool isOpenTextPopup, bool isPossibleAddCheck) {
    const std::optional<Refusal> lock = FindContentsLock(CDataManager::userData(), key, isPossibleAddCheck);
    // The flag decides only whether the player is told; the returned answer is the same either
    // way.
    if (lock && isOpenTextPopup) {
        ShowToast(lock->GetMessage());
    }
    return !lock;
}

bool IsEnoughBagSpace(int addItemCount) {
    const std::optional<Refusal> full = FindBagSpaceRefusal(CDataManager::userData(), addItemCount);
    if (full) {
        ShowToast(full->GetMessage());
    }
    return !full;
}

void ShowToastPopup(std::string_view message, float sec) {
    ShowToast(message, sec, eCommonTextPopupType::ClickUnlockType_SizeSmall);
}

bool IsInRageX(float x1, float x2, float range) {
    return std::abs(x1 - x2) <= range;
}

Vec2 GetMousePosition(Vec2 mousePosition, Vec2 screenSize, Vec2 cameraPosition, float cameraSize) {
    const Vec2 onScreen{std::clamp(mousePosition.x, 0.0f, screenSize.x),
                        std::clamp(mousePosition.y, 0.0f, screenSize.y)};
    // Both axes are scaled by the height, which keeps the proportions on any screen shape, so
    // `screenSize.y` must not be 0. On a 1920 by 1080 screen with `cameraSize` 5, the top right
    // corner is (960, -540) from the middle, about (8.89, -5) in world units, and the flip below
    // makes that 5 upwards.
    const Vec2 fromMiddle = (onScreen - screenSize * 0.5f) * (2 * cameraSize / screenSize.y);
    return cameraPosition + Vec2{fromMiddle.x, -fromMiddle.y};
}

std::string setStringBuilder(std::span<const std::string_view> str) {
    return fmt::to_string(fmt::join(str, ""));
}

std::string setStringAppend(std::string_view str1, std::string_view str2, std::string_view str3, std::string_view str4,
                            std::string_view str5) {
    return setStringBuilder(std::array{str1, str2, str3, str4, str5});
}

std::vector<std::string> GetSplitString(std::string_view arrValues) {
    return SplitStringList(arrValues);
}

std::string SHA256Hash(std::string_view strToEncrypt) {
    return Sha256Hex(strToEncrypt);
}

std::string MD5Hash(std::string_view strToEncrypt) {
    return Md5Hex(strToEncrypt);
}

std::string ToHexString(std::string_view bytes) {
    return ToHex(bytes);
}

} // namespace CGameUtils
} // namespace varnok
