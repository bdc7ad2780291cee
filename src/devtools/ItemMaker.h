#pragma once

#include <string_view>

namespace varnok {

struct UserData;

/// Puts new equipment into the bag, past its limit: the tools of CItemMakeToolManager.
namespace ItemMaker {

inline constexpr int kTopGrade = 6;
inline constexpr int kTopGradeLevel = 70;

/// One item of the typed id at its base grade and level 1, in memory until the next save of the bag. False, with
/// nothing made, for a text that is no equipment id.
bool MakeOne(UserData& user, std::string_view typedId);
/// One item of every equipment id at the top grade and level, saved at once.
void MakeEveryTopGrade(UserData& user);
/// One item of every equipment id at its base grade and that grade's highest level, saved at once.
void MakeEveryBaseGrade(UserData& user);

} // namespace ItemMaker
} // namespace varnok
