#pragma once

#include <ranges>
#include <vector>

#include "base/CommonExtention.h"
#include "core/popups/CPopupBase.h"
#include "engine/Singleton.h"
#include "engine/Slot.h"

namespace varnok {

class BurnInPreventionPopup;
class CommonTextPopup;
class ServerEventPopup;

/// Opens, stacks and closes the popups of one scene. Each popup is a child of the one it opened over, and goes with it.
///
/// An opening call gives the popup already placed and shown, ready to be filled:
///
///     OpenPopup<ReconfirmTextPopup>().SetReconfirmText(question, onOk);
class CPopupManager : public Object, public Singleton<CPopupManager> {
public:
    /// Opens it on the interface stack. `parent` replaces the top popup as its holder, unless the stack is empty.
    template <class T>
    T& OpenPopup(std::string_view popupName = TypeName<T>(), const Node& parent = {}) {
        return Push<T>(m_uiPopupStack, uiPopupRoot, popupName, parent);
    }

    /// Opens it over the top popup but on no stack, so that the back key never reaches it.
    template <class T = CommonTextPopup>
    T& OpenCommonPopup(std::string_view popupName = TypeName<T>()) {
        return Spawn<T>(HolderOn(m_uiPopupStack, uiPopupRoot, {}), popupName);
    }

    template <class T>
    T& OpenFadePopup(std::string_view popupName = TypeName<T>()) {
        return OpenCommonPopup<T>(popupName);
    }

    /// Opens it on the server stack, which lies above the other popups and the wait indicator.
    template <class T = ServerEventPopup>
    T& OpenServerPopup(std::string_view popupName = TypeName<T>(), const Node& parent = {}) {
        return Push<T>(m_serverPopupStack, serverPopupRoot, popupName, parent);
    }

    /// Shows the scene's one screen saver in that state.
    template <class T = BurnInPreventionPopup, class State>
    void OpenBrunInPreventionPopup(State burninPreventionState) {
        if (!m_burnInPreventionPopup || m_burnInPreventionPopup->IsDestroyPending()) {
            m_burnInPreventionPopup = Spawn<T>(burnInPreventionCanvas);
        }
        m_burnInPreventionPopup->SetActive(true);
        static_cast<T&>(*m_burnInPreventionPopup).SetBurnInPreventionPopup(burninPreventionState);
    }

    /// Takes it off its stack wherever it stands, destroys it, refreshes the coins, then runs `callback`.
    void ClosePopup(CPopupBase& popup, const Action& callback = {});
    void CloseServerPopup(const Action& after = {});
    void CloseAllPopups();
    void AllCloseInventyPopups();

    /// The topmost T on the interface stack, or null.
    template <class T = CPopupBase>
    T* GetPopup() const {
        for (const Weak<CPopupBase>& entry : m_uiPopupStack | std::views::reverse) {
            if (T* popup = dynamic_cast<T*>(entry.Get())) {
                return popup;
            }
        }
        return nullptr;
    }

    template <class T>
    bool IsOpenPopup() const {
        return GetPopup<T>() != nullptr;
    }

    bool isOpenPopup() const { return IsOpenPopup<CPopupBase>(); }
    bool IsOpenServerPopup() const;

    /// Offers the back key to the top popup. False when there is none, or it ignores the key.
    bool OnBackButton();

    /// Refreshes every coin display. Call it after changing the wallet.
    void UpdateGameBasicCoins();

    /// The lobby's own coin refresh.
    static inline Slot<void()> actUpdateGameBasicCoins;

    /// Set when the connectivity watch has stopped the game.
    bool isNetDisconnect = false;

private:
    using Stack = std::vector<Weak<CPopupBase>>;

    static Node HolderOn(Stack& stack, const Node& root, const Node& parent);

    template <class T>
    static T& Push(Stack& stack, const Node& root, std::string_view popupName, const Node& parent) {
        T& popup = Spawn<T>(HolderOn(stack, root, parent), popupName);
        TryPush(stack, popup);
        return popup;
    }

    const Node uiPopupRoot = Node::Of(Layer::Popups);
    const Node serverPopupRoot = Node::Of(Layer::ServerPopups);
    const Node burnInPreventionCanvas = Node::Of(Layer::ScreenSaver);
    Stack m_uiPopupStack;
    Stack m_serverPopupStack;
    Weak<CPopupBase> m_burnInPreventionPopup;
};

/// Opens a popup on the current scene's interface stack.
template <class T>
T& OpenPopup(std::string_view popupName = TypeName<T>()) {
    return CPopupManager::Instance().OpenPopup<T>(popupName);
}

} // namespace varnok
