#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"

namespace varnok {

struct VarnokTitleTable;

/// A title of the list: closed, worn, and new until it is tapped.
class VarnokTitleInfo : public Widget {
public:
    using Widget::Widget;

    /// `isNew` is what the list was opened with; the title's flag is already cleared by then.
    void SetVarnokTitleInfo(const VarnokTitleTable& title, bool isNew, Action actSelect);
    void UpdateView();
    int TitleId() const;

private:
    void OnClickVarnokTitleInfo();

    Picture varnokTitleImage{this, "varnokTitleImage"};
    Node equipmentState{this, "equipmentState"};
    Node lockRoot{this, "lockRoot"};
    Node redCircleOnce{this, "redCircleOnce"};
    Button rowButton{this, "rowButton", [this] { OnClickVarnokTitleInfo(); }};

    const VarnokTitleTable* varnokTitleTable = nullptr;
    Action actUpdateTitleExplain;
};

/// Every title, what it asks and gives, and the one that the hero wears.
class VarnokTitlePopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetVarnokTitlePopup();

    /// The status sheet's: it draws its title again after one is worn.
    Slot<void()> actUpdateStatusPopup;
    /// The lobby's: its hero wears the new title.
    static inline Slot<void()> actUpdateTitleAppearance;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    void UpdateTitleListView(VarnokTitleInfo& row);
    void OnClickEquipment();

    List varnokTitleRoot{this, "varnokTitleRoot"};
    Label gainExplainText{this, "gainExplainText"};
    Label passiveText{this, "passiveText"};
    Picture selectedTitleImage{this, "selectedTitleImage"};
    Button equipButton{this, "equipButton", [this] { OnClickEquipment(); }};

    std::vector<VarnokTitleInfo*> liVarnokTitleInfos;
    VarnokTitleInfo* currentTitle = nullptr;
};

} // namespace varnok
