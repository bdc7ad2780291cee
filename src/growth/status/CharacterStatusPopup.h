#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"
#include "engine/Slot.h"
#include "rules/badges/Badges.h"
#include "widgets/StatusInfo.h"

namespace varnok {

/// One group of the status sheet: a heading where a part of the sheet begins, and its rows.
class StatusGroup : public Widget {
public:
    using Widget::Widget;

    /// An empty heading is hidden.
    void SetStatusGroup(std::string_view heading);
    StatusInfo& AddRow();

private:
    Label groupTitleText{this, "groupTitleText"};
    Node rowRoot{this, "rowRoot"};
};

/// The hero as the calculators see him in the weapon style in hand: level, battle score, jump-run, and every stat.
/// It is filled once when opened.
class CharacterStatusPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetCharacterStatusPopup();
    void UpdateVarnokTitle();
    void OnClickVarnokTitlePopup();

    /// Opens the title list, which sits above this sheet; it calls `refresh` after a title is worn, while `sheet` is
    /// there. The button shows only while the slot is filled.
    static inline Slot<void(const Lifetime& sheet, Action refresh)> actOpenVarnokTitlePopup;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }
    void OnCreated() override;

private:
    void SetHeader();
    void SetStatusRows();

    Label userNickNameText{this, "userNickNameText"};
    Label userLevelText{this, "userLevelText"};
    Bar userExpProgressBar{this, "userExpProgressBar"};
    Label userExpText{this, "userExpText"};
    Label userExpPercent{this, "userExpPercent"};
    Label battleScoreText{this, "battleScoreText"};
    Label flyMoveTitleText{this, "flyMoveTitleText"};
    Label flyMoveSubTitleText{this, "flyMoveSubTitleText"};
    Picture varnokTitleImage{this, "varnokTitleImage"};
    Button varnokTitleButton{this, "varnokTitleButton", [this] { OnClickVarnokTitlePopup(); }};
    Node varnokTitleBadge{this, "varnokTitleBadge"};
    VarnokTitle_Once varnokTitle_Once{[this](bool isShown) { varnokTitleBadge.SetActive(isShown); }};
    List statusList{this, "statusList"};
    Node heroView{this, "heroView"};
};

} // namespace varnok
