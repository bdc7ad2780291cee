#pragma once

#include <string>

#include "base/eSound.h"
#include "engine/view/Widget.h"

namespace varnok {

/// A row of coin amounts. A popup that holds one as a Child has it refreshed by the popup manager.
class ICoinBar {
public:
    virtual void UpdateGameBasicCoins(bool isRiftPoint, bool isWeaponPoint, bool isRaidPoint, bool isEventPoint) = 0;

protected:
    ~ICoinBar() = default;
};

/// What a popup says of itself in the server's log, in Korean.
struct LogValue {
    std::string Name;
    std::string Value;

    /// The name alone, or name and value.
    std::string ToString() const { return Value.empty() ? Name : Name + " " + Value; }
};

/// A screen that opens over the scene, from the template of its class's name in ui/popups/.
/// A `closeButton` in that template is bound to OnClickClose. A closed popup stays usable until the end of the frame.
class CPopupBase : public Widget {
public:
    explicit CPopupBase(const WidgetSource& source);

    /// Plays the closing sound and closes.
    virtual void OnClickClose();

    /// Closes without a sound, then runs `callback`.
    void CloseThis(const Action& callback = {});

    /// True when it has dealt with the back key itself; otherwise the manager calls OnClickClose.
    virtual bool OnBackButton() { return false; }

    /// True for a popup that the back key passes by, on to the scene.
    virtual bool IsIgnoreBackButton() const { return false; }

    virtual bool IsInventoryScreen() const { return false; }

    bool IsNecessaryUpdateCoins() const { return gameBasicCoins() != nullptr; }
    virtual void UpdateGameBasicCoins(bool isRiftPoint, bool isWeaponPoint, bool isRaidPoint, bool isEventPoint);

    virtual void SetApplyLanguage() {}
    virtual void OnPopupInit() {}
    virtual void OnEnablePopup() { SetActive(true); }
    virtual void OnDisablePopup() { SetActive(false); }

    LogValue logValue;

protected:
    /// Played when the popup is first shown.
    virtual eSound popupOpenSoundType() const { return eSound::None; }

    void OnFirstShown() override;

private:
    ICoinBar* gameBasicCoins() const;
};

} // namespace varnok
