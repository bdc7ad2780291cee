/*
 * Keeps one chosen value for each of two button groups and tells its listener about each choice. A
 * row must pass both groups, and "All" lets anything through.
 */
#include "growth/force/ForceFilter.h"

namespace varnok {
namespace {

constexpr const char* kAll = "All";

} // namespace

ForceFilter::ForceFilter(const WidgetSource& source) : Widget(source) {
    Bind(weaponTypes, "weapon", {kAll, "Sword", "Axe", "Spear", "Mace"});
    Bind(attributes, "attribute", {kAll, "Rock", "Paper", "Scissors"});
}

bool ForceFilter::Passes(const ForceStatTable& row) const {
    return (weaponTypes.chosen == kAll || weaponTypes.chosen == row.weaponType) &&
           (attributes.chosen == kAll || attributes.chosen == row.forceAttribute);
}

void ForceFilter::Bind(Group& group, const std::string& idPrefix, std::initializer_list<const char*> values) {
    for (const char* value : values) {
        // The lambda keeps a bare pointer, which holds because the values are string literals.
        const Button button(this, idPrefix + value, [this, &group, value] { Choose(group, value); });
        group.buttons.emplace_back(value, button);
    }
    // Runs in the constructor, before a listener can be set, so the starting choice notifies
    // nobody.
    Choose(group, kAll);
}

void ForceFilter::Choose(Group& group, std::string_view value) {
    group.chosen = value;
    for (const auto& [buttonValue, button] : group.buttons) {
        button.SetSelected(buttonValue == value);
    }
    RunIfSet(onChanged);
}

} // namespace varnok
