/*
 * Keeps two counters, where only the step from 0 to 1 shows something and only the step back to 0
 * hides it; a whole run of reconnecting holds a single loading wait.
 */
#include "core/popups/CIndicatorManager.h"

#include <algorithm>

namespace varnok {

void CIndicatorManager::OpenLoading(bool isUsePanel) {
    if (tasks++ == 0) {
        panel.SetActive(isUsePanel);
        SetActive(true);
    }
}

void CIndicatorManager::CloseLoading() {
    // A close without an open stays at 0, so it cannot swallow the next wait.
    tasks = std::max(tasks - 1, 0);
    if (tasks == 0) {
        SetActive(false);
    }
}

void CIndicatorManager::OpenReconnecting() {
    if (reconnecting++ == 0) {
        reconnectingText.SetActive(true);
        OpenLoading(true);
    }
}

void CIndicatorManager::CloseReconnecting() {
    if (reconnecting > 0 && --reconnecting == 0) {
        reconnectingText.SetActive(false);
        CloseLoading();
    }
}

} // namespace varnok
