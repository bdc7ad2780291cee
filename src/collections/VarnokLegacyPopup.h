#pragma once

#include <string>
#include <vector>

#include "core/popups/CPopupBase.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "widgets/GameBasicCoins.h"

namespace varnok {

struct VarnokLegacyData;
struct VarnokLegacyTypeTable;

/// A legacy of the type in view: its mark, its name and level, and what it adds now. A tap explains its passive.
class VarnokLegacyInfo : public Widget {
public:
    using Widget::Widget;

    /// `actOnClickExplain` shows a text at a node.
    void SetVarnokLegacyInfo(const VarnokLegacyData& legacy,
                             std::function<void(const std::string&, const Node&)> actOnClickExplain);
    void OnClickLegacyExplain();

private:
    int legacyId = 0;
    std::function<void(const std::string&, const Node&)> actOnClickExplain;
    Button explainButton{this, "explainButton", [this] { OnClickLegacyExplain(); }};
    Node explainAnchor{this, "explainAnchor"};
    Picture markImage{this, "markImage"};
    Label nameText{this, "nameText"};
    Label passiveText{this, "passiveText"};
};

/// One drawn legacy of the result panel.
class VarnokLegacyGainInfo : public Widget {
public:
    using Widget::Widget;

    void SetVarnokLegacyInfo(const VarnokLegacyData& legacy);

private:
    Picture frameImage{this, "frameImage"};
    Picture backgroundImage{this, "backgroundImage"};
    Picture markImage{this, "markImage"};
    Label nameText{this, "nameText"};
    Node effect_Basic{this, "effect_Basic"};
    Node effect_MingradeUp{this, "effect_MingradeUp"};
};

/// One line of the rate panel: the chance shown for a legacy.
class VarnokLegacyGachaRateInfo : public Widget {
public:
    using Widget::Widget;

    void SetGachaRateInfo(int legacyId);

private:
    Label nameText{this, "nameText"};
    Label rateText{this, "rateText"};
};

/// The legacy draws: four types, each with its own coin; a result panel that may buy again after a moment, and a
/// panel of the chances shown.
class VarnokLegacyPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetVarnokLegacyPopup();
    bool OnBackButton() override;
    void OnClickClose() override;
    /// Shows the text in the bubble at `rootTransform` for two seconds.
    void UpdateLegacyDetailExplain(const std::string& text, const Node& rootTransform);

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    static constexpr float kRepurchaseWaitSeconds = 1;
    static constexpr float kExplainSeconds = 2;
    /// The grid's spacing between rows.
    static constexpr float kExplainGap = 6;

    const VarnokLegacyTypeTable& CurrentType() const;
    void OnClickLegacyType(size_t typeIndex);
    void OnClickPurchase(int gachaCount);
    void OnClickRepurchase(int gachaCount);
    void PurchaseInner(int gachaCount);
    void UpdateLegacy();
    void UpdateLegacyPrices();
    void OpenGainPanel(const std::vector<int>& drawn);
    void OpenRatePanel();
    Routine AllowRepurchase();

    Child<GameBasicCoins> gameBasicCoins{this, "gameBasicCoins"};
    std::vector<Button> legacyTypeButtons = BindAll<Button>(this, "legacyTypeButton");
    List legacyRoot{this, "legacyRoot"};
    Button purchaseOneButton{this, "purchaseOneButton", [this] { OnClickPurchase(1); }};
    Button purchaseTenButton{this, "purchaseTenButton", [this] { OnClickPurchase(10); }};
    Button rateButton{this, "rateButton", [this] { OpenRatePanel(); }};
    Node gainRoot{this, "gainRoot"};
    List gainGrid{this, "gainGrid"};
    std::vector<Button> repurchaseButtons = BindAll<Button>(this, "repurchaseButton");
    Button gainCloseButton{this, "gainCloseButton", [this] { gainRoot.SetActive(false); }};
    Node rateRoot{this, "rateRoot"};
    List rateList{this, "rateList"};
    Button rateCloseButton{this, "rateCloseButton", [this] { rateRoot.SetActive(false); }};
    Node legacyExplain{this, "legacyExplain"};
    Label legacyExplainText{this, "legacyExplainText"};
    Tween explainTween;

    size_t currentTypeIndex = 0;
    bool isPossibleRepurchase = false;
    std::vector<VarnokLegacyInfo*> legacyInfos;
    std::vector<VarnokLegacyGainInfo*> gainInfos;
    std::vector<VarnokLegacyGachaRateInfo*> rateInfos;
};

} // namespace varnok
