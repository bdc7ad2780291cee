#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"

namespace varnok {

/// The coin bar of the lobby and of most screens. It starts with the three coins that are always shown.
class GameBasicCoins : public Widget, public ICoinBar {
public:
    using Widget::Widget;

    void UpdateGameBasicCoins(bool isRiftPoint, bool isWeaponPoint, bool isRaidPoint, bool isEventPoint) override;

protected:
    void OnCreated() override { UpdateGameBasicCoins(false, false, false, false); }

private:
    void UpdateEventCoins(bool isEventPoint);

    Label goldText{this, "goldText"};
    Label trainingPointText{this, "trainingPointText"};
    Label gemText{this, "gemText"};
    Label riftPoinText{this, "riftPoinText"};
    Node weaponPointRoot{this, "weaponPointRoot"};
    Label swordPointText{this, "swordPointText"};
    Label spearPointText{this, "spearPointText"};
    Label axePointText{this, "axePointText"};
    Label macePointText{this, "macePointText"};
    Label raidPointText{this, "raidPointText"};
    std::vector<Picture> eventPointTypeImages = BindAll<Picture>(this, "eventPoint");
    std::vector<Label> eventPointValueTexts = BindAll<Label>(this, "eventPoint");
};

} // namespace varnok
