#pragma once

#include <functional>
#include <string_view>

#include "core/popups/CPopupBase.h"
#include "data/rows/GachaTables.h"
#include "engine/Geometry.h"
#include "state/records/ItemData.h"

namespace varnok {

/// How the cells of a result pop up.
struct RevealTuning {
    int columns;
    float cellSize;
    Vec2 spacing;
    float startScale;
    float maxScale;
    float minScale;
    float lastScale;
    float changeScaleSeconds;     ///< To the largest, and again to the smallest.
    float changeLastScaleSeconds; ///< Then to the last.
    float delaySeconds;           ///< Before the next cell begins.
};

/// Up to ten cells in rows of five.
inline constexpr RevealTuning kNormalReveal{5, 120, {50, 80}, 1, 1.3f, 0.9f, 1, 0.1f, 0.05f, 0.15f};
/// A hundred small cells that overlap, in rows of twenty.
inline constexpr RevealTuning kRate5Reveal{20, 138, {-85, -85}, 0.35f, 0.4f, 0.25f, 0.35f, 0.02f, 0.01f, 0.025f};

/// Draws again with the same box. It gets the pressed button, and must not need this popup, which is gone by then.
using RepurchaseAction = std::function<void(Button)>;

/// The items of a box, shown after they were added and saved: a closed box, then a grid that fills one cell after
/// another. A paid draw of several items may offer to draw again. Every feature that gives a box opens it.
class ItemGachaOpenPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// `gachaBoxType` names the closed box's picture, "GachaBox/" + it.
    void SetItemGachaOpenPopup(std::string_view gachaBoxType, const GachaBoxTable& gachaBoxTable, ItemList items,
                               RepurchaseAction actRePurchase = {}, RepurchaseAction actRepurchase_rate5 = {},
                               bool isRate5 = false, Action actOkButton = {});

    void OnClickOpenBox();
    void OnClickRepurchase(bool isRate5Button);
    void OnClickClose() override;
    /// Opens the box, or closes once it is open.
    bool OnBackButton() override;

    bool IsPossibleRepurchase() const { return isPossibleRepurchase; }

private:
    Routine Reveal();
    void PopUp(const Node& cell, const RevealTuning& tuning);

    Node boxCloseRoot{this, "boxCloseRoot"};
    Node boxOpenRoot{this, "boxOpenRoot"};
    Picture gachaBoxImage{this, "gachaBoxImage"};
    Button openBoxButton{this, "openBoxButton", [this] { OnClickOpenBox(); }};
    Node itemGridRoot{this, "itemGridRoot"};
    Button rePurchaseRoot{this, "rePurchaseRoot", [this] { OnClickRepurchase(false); }};
    Picture repurchasePriceTypeImage{this, "repurchasePriceTypeImage"};
    Label repurchasePriceTypeText{this, "repurchasePriceTypeText"};
    Button rePurchaseRoot_rate5{this, "rePurchaseRoot_rate5", [this] { OnClickRepurchase(true); }};
    Picture repurchasePriceTypeImage_rate5{this, "repurchasePriceTypeImage_rate5"};
    Label repurchasePriceTypeText_rate5{this, "repurchasePriceTypeText_rate5"};

    ItemList liGachaBoxItemList;
    RepurchaseAction actRePurchase;
    RepurchaseAction actRepurchase_rate5;
    Action actOkButton;
    bool isPossibleRepurchase = false;
    bool isRate5 = false;
};

} // namespace varnok
