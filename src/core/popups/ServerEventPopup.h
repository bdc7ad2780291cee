#pragma once

#include "base/Format.h"
#include "core/popups/CPopupBase.h"

namespace varnok {

class BackendReturnObject;

/// A notice from outside the normal play, on the server stack. Closing it is the job of its OK action.
class ServerEventPopup : public CPopupBase {
public:
    using CPopupBase::CPopupBase;

    /// The text is shown as it stands.
    void SetServerEventPopup(std::string_view serverEventExplain, Action action, bool isOnlyOkButton,
                             std::string_view okButtonMent);

    /// These two show a failure with its codes; OK closes the notice and then runs `callback`.
    void SetServerEventPopup(const BackendReturnObject& result, Action callback);
    template <class SdkResult>
    void SetCorvexEventPopup(const SdkResult& result, Action callback) {
        SetClosingNotice(
            Format("[{0}] {1}\n[{2}] {3}", result.code, result.message, result.errorCode, result.errorMessage),
            std::move(callback));
    }

    /// A notice whose OK closes it and then runs `callback`.
    void SetClosingNotice(std::string_view text, Action callback = {});

    void OnClickOkButton();
    void OnClickCafe();

    bool IsIgnoreBackButton() const override { return true; }

private:
    Label serverEventText{this, "serverEventText"};
    Button okButton{this, "okButton", [this] { OnClickOkButton(); }};
    Button cafeButton{this, "cafeButton", [this] { OnClickCafe(); }};

    Action actOkButtonAction;
};

/// In the order of their weight: a notice that does one of them does what a lighter one would have done.
enum class ServerErrorAction { DoNothing, Restart, Quit };

namespace CGameUtils {

/// Opens a notice whose OK does `errorAction`, then `afterOk` unless the game restarts or quits. Before a quit the game
/// stands still. There is one such notice at a time: while it shows, a failure that weighs no more joins it, and a
/// heavier one takes it over, with its text.
void ShowServerErrPopup(std::string_view message, ServerErrorAction errorAction, Action afterOk = {});
/// What the notice that shows will do; none when there is none.
std::optional<ServerErrorAction> ShownServerErrAction();

} // namespace CGameUtils
} // namespace varnok
