#pragma once

#include <string>
#include <string_view>

#include "rules/define/Formulas.h"
#include "widgets/effects/Burst.h"

namespace varnok {

/// The word that pops up beside a hero after his blow: his element beat the foe's, matched it or lost to it. One word
/// at a time: while it shows, the next blows' are left out.
class AttributeResultBadge {
public:
    explicit AttributeResultBadge(Object& hero) : words(hero, 1, DrawOrder::kWords) {}

    /// The word, in the language in use.
    static std::string GetResultSprite(eAttributeFightState fightState);

    void Show(std::string_view resultSprite);

    const std::vector<Burst*>& Slots() const { return words.Slots(); }

private:
    BurstPool words;
};

} // namespace varnok
