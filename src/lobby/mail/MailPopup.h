#pragma once

#include "core/popups/CPopupBase.h"
#include "lobby/mail/Mail.h"
#include "widgets/ContentsLock.h"

namespace varnok {

class BackendReturnObject;

/// The posts that the server holds for the player, read afresh at every opening, to claim one by one or together.
class MailPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    void SetMailPopup();
    /// Drops the claimed and expired rows.
    void RefreshMailList();
    void OnClickAllMailGain();
    void OnClickClose() override;

protected:
    eSound popupOpenSoundType() const override { return eSound::Common_Popup_Open; }

private:
    void ListMail(const BackendReturnObject& reply);

    List mailRoot{this, "mailRoot"};
    Node emptyText{this, "emptyText"};
    Label countText{this, "countText"};
    Button allGainButton{this, "allGainButton", [this] { OnClickAllMailGain(); }};
    Child<ContentsLock> allGainLock{this, "allGainLock"};

    std::vector<Mail*> liMails; ///< In the list still, in the order made.
};

} // namespace varnok
