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
    tasks = std::max(tasks - 1, 0);
    if (tasks == 0) {
        SetActive(false);
    }
}

} // namespace varnok
