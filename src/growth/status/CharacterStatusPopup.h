#pragma once

#include <vector>

#include "core/popups/CPopupBase.h"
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

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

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
    List statusList{this, "statusList"};
};

} // namespace varnok
