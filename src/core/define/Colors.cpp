/*
 * Finds a legacy colour by its exact name, so "red" in lower case gives white. The map is built
 * once, on the first call.
 */
#include "core/define/Colors.h"

#include <map>

namespace varnok::Define {

Color GetLegacyColor(std::string_view color) {
    static const std::map<std::string_view, Color> kColors{
        {"Red", legacyRed},       {"Blue", legacyBlue}, {"Green", legacyGreen},   {"Orange", legacyOrange},
        {"Yellow", legacyYellow}, {"Pink", legacyPink}, {"Purple", legacyPurple},
    };
    const auto found = kColors.find(color);
    return found == kColors.end() ? kWhite : found->second;
}

} // namespace varnok::Define
