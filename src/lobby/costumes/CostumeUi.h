#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/view/Widget.h"

namespace varnok {

struct CostumeData;
struct CostumeTable;

/// "3 / 10" adverts, a coin price, or the shop's words for a price in cash.
std::string CostumePriceText(const CostumeTable& row, const CostumeData& costume);

/// A costume of the wardrobe's list: its picture, price, and the style that wears it.
class CostumeUi : public Widget {
public:
    using Widget::Widget;

    void SetCostumeUi(const CostumeTable& row, std::function<void(int costumeId)> onShow, std::string_view weaponType);
    void UpdateCostumeUiViewer(std::string_view weaponType);
    void SetSelected(bool isSelected) const { costumeButton.SetSelected(isSelected); }
    int costumeId() const;

private:
    Picture portraitImage{this, "portraitImage"};
    Picture subPortraitImage{this, "subPortraitImage"};
    Label nameText{this, "nameText"};
    Picture priceIcon{this, "priceIcon"};
    Label priceText{this, "priceText"};
    Picture styleBadge{this, "styleBadge"};
    Node wornMark{this, "wornMark"};
    Node lockCover{this, "lockCover"};
    Node setMark{this, "setMark"};
    Button costumeButton{this, "costumeButton", [this] { actShow(costumeId()); }};

    const CostumeTable* costumeTable = nullptr;
    std::function<void(int)> actShow;
};

} // namespace varnok
