#pragma once

#include <string>

#include "engine/Geometry.h"

/// How the grades 1 (Common) to 6 (Mythic) look. Any other grade is white, and has empty names.
namespace varnok::Define {

/// Limit-ups raise an item's grade beyond this.
constexpr int kTopGrade = 6;

std::string GetMinGradeEnglishKey(int minGrade);
Color GetGradeColor(int grade);

/// For a colour tag, without the '#'.
std::string GetGradeColorHexCode(int grade);
std::string GetGradeName(int grade);

/// The sprite of an item slot's frame.
std::string GetGradeBg(int minGrade, int grade);

/// The sprite of a force's scroll.
std::string GetScrollLevel(int grade);

} // namespace varnok::Define
