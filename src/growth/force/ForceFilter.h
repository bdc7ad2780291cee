#pragma once

#include <string>
#include <vector>

#include "data/rows/TrainingTables.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The buttons that narrow a list of forces to a weapon and an element. Both start at "All".
class ForceFilter : public Widget {
public:
    explicit ForceFilter(const WidgetSource& source);

    void OnClickWeaponTypes(std::string_view weaponType) { Choose(weaponTypes, weaponType); }
    void OnClickAttributes(std::string_view attribute) { Choose(attributes, attribute); }

    bool Passes(const ForceStatTable& row) const;

    /// Runs at every choice, whether by a tap or a call.
    Action onChanged;

private:
    /// Buttons of which one is chosen. Each has the id "weapon" or "attribute", followed by its value.
    struct Group {
        std::vector<std::pair<std::string, Button>> buttons;
        std::string chosen;
    };

    void Bind(Group& group, const std::string& idPrefix, std::initializer_list<const char*> values);
    void Choose(Group& group, std::string_view value);

    Group weaponTypes;
    Group attributes;
};

} // namespace varnok
