#pragma once

#include <string_view>

#include "engine/view/Widget.h"

namespace varnok {

/// Beside the boss's health: his element, the countdown to its change, and how often the raid has been repeated.
class Ui_Raid_TopViewer : public Widget {
public:
    /// How long the countdown box runs before the element changes.
    static constexpr float kAttributeChangeSeconds = 5;

    using Widget::Widget;

    void SetTopViewer(std::string_view attribute, int raidStageBattleCount);
    void UpdateEnemyAttribute(std::string_view attribute);
    /// Opens the countdown box and starts its count, or closes it when the element has changed.
    void UpdateEnemyAttributeChangeTime(bool isOpen);

private:
    Routine CountDownAsync();

    Picture monsterAttributeImage{this, "monsterAttributeImage"};
    Node attributeChangeRoot{this, "attributeChangeRoot"};
    Label attributeChangeRemainTime{this, "attributeChangeRemainTime"};
    Label stageRepeatCountText{this, "stageRepeatCountText"};
};

} // namespace varnok
