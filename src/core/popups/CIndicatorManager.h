#pragma once

#include "engine/Singleton.h"
#include "engine/view/Widget.h"

namespace varnok {

/// The spinner shown while the game waits for the network. Waits are counted, so they can nest.
class CIndicatorManager : public Widget, public Singleton<CIndicatorManager> {
public:
    using Widget::Widget;

    /// The first of several waits decides whether taps are held back.
    void OpenLoading(bool isUsePanel);
    void CloseLoading();
    bool isActivatingIndicator() const { return tasks > 0; }

    /// Says over the spinner that the game is trying the server again. Counted as the waits are, and a wait itself.
    void OpenReconnecting();
    void CloseReconnecting();
    bool isReconnecting() const { return reconnecting > 0; }

    /// A new scene has begun: the spinner is hidden, though pending waits stay counted.
    void SetCamera() { SetActive(false); }

protected:
    void OnCreated() override { KeepAcrossScenes(); }

private:
    Node panel{this, "panel"};
    Node reconnectingText{this, "reconnectingText"};
    int tasks = 0;
    int reconnecting = 0;
};

} // namespace varnok
