/*
 * Holds the shared colour constants, written as 0xRRGGBB. Those ending in _Up and _Down are paired
 * into the gradients of CSpriteManager, the grade colours feed the table in Grades.cpp, and the
 * legacy ones are found by name through GetLegacyColor.
 */
#pragma once

#include <string_view>

#include "engine/Geometry.h"

/// The colours that the rules give to texts and marks.
namespace varnok::Define {

constexpr Color activate_GreenColor = Color::Rgb(0x01EF12);
constexpr Color deActivate_GrayColor = Color::Rgb(0xBCBCBC);

// Grades.cpp repeats these as hex strings for text tags, so a change here needs a look at that
// table too.
constexpr Color itemGrade_Common = Color::Rgb(0x9AA7C4);
constexpr Color itemGrade_Rare = Color::Rgb(0x3DB78D);
constexpr Color itemGrade_Epic = Color::Rgb(0x3D6BB7);
constexpr Color itemGrade_Hero = Color::Rgb(0x9360D7);
constexpr Color itemGrade_Legend = Color::Rgb(0xDE3333);
constexpr Color itemGrade_Mythic = Color::Rgb(0xFF8A00);

// The selected stage is the translucent one; the others are opaque white.
constexpr Color stageSelected = kWhite.WithAlpha(125);
constexpr Color stageNonSelected = kWhite;

constexpr Color playerAttackedColor = Color::Rgb(0xFF0003);
constexpr Color reflectionHexColor_Up = Color::Rgb(0x4B00FF);
constexpr Color reflectionHexColor_Down = Color::Rgb(0xD996FF);
constexpr Color petHexColor_Up = Color::Rgb(0x00FFDA);
// Shared by the normal, critical and upgrade-critical pet gradients, so changing it alters all
// three.
constexpr Color petHexColor_Down = kWhite;
constexpr Color petHexColor_CriticalUp = Color::Rgb(0x0080FF);
constexpr Color petHexColor_UpgradeCriticalUp = Color::Rgb(0x0000FF);
constexpr Color hpAbsorptionHexColor_Up = Color::Rgb(0x05EC00);
constexpr Color hpAbsorptionHexColor_Down = Color::Rgb(0xE3FF96);
constexpr Color criticalHexColor_Up = Color::Rgb(0xFF5400);
constexpr Color criticalHexColor_Down = Color::Rgb(0xF3FF04);

constexpr Color legacyRed = Color::Rgb(0xFF0000);
constexpr Color legacyBlue = Color::Rgb(0x009CFF);
constexpr Color legacyGreen = Color::Rgb(0x0FD600);
constexpr Color legacyOrange = Color::Rgb(0xFF7E00);
constexpr Color legacyYellow = Color::Rgb(0xFFC600);
constexpr Color legacyPink = Color::Rgb(0xFF54F9);
constexpr Color legacyPurple = Color::Rgb(0xA800FF);

/// "Red", "Blue" and so on; white for any other name.
Color GetLegacyColor(std::string_view color);

} // namespace varnok::Define
