/*
 * Passes presses on with their multiplier, marks what the wallet can pay for, and counts purchases
 * to bring out the larger steps for a short time.
 */
#include "growth/training/StepButtons.h"

#include "core/define/Numbers.h"
#include "data/CDataManager.h"
#include "state/UserData.h"

namespace varnok {
namespace {

constexpr int kPurchasesToOpen = 2;
constexpr float kFixedWindowSeconds = 2.5f;
constexpr float kSecondsAfterLastPress = 2;

} // namespace

void StepButtons::SetStepButtons(StepWindow window, const std::function<void(int)>& onPress) {
    windowKind = window;
    for (const Step& step : steps) {
        step.button.OnClick([onPress, mulValue = step.mulValue] { onPress(mulValue); });
    }
}

void StepButtons::ShowPrices(const std::function<int64_t(int)>& priceOf) {
    for (const Step& step : steps) {
        const int64_t price = priceOf(step.mulValue);
        step.button.SetString("price", Define::GetThousandCutValue(price));
        step.button.SetFlag("lit", CDataManager::userData().coinData.trainingPoint >= price);
    }
}

void StepButtons::GreySingleStep() const {
    steps.front().button.SetFlag("lit", false);
}

void StepButtons::CountPurchase() {
    ++basicStepClickCount;
    // The first purchase opens nothing and the second opens the window. From the third on, only
    // FromLastPress opens it again, which restarts its timer.
    const bool prolongs = basicStepClickCount > kPurchasesToOpen && windowKind == StepWindow::FromLastPress;
    if (basicStepClickCount == kPurchasesToOpen || prolongs) {
        OpenBasicSteps();
    }
}

void StepButtons::OpenBasicSteps() {
    multiStepRoot.SetActive(true);
    // A timer still running from an earlier purchase would close the window too soon.
    openBasicStepsCoroutine.Stop();
    const float seconds = windowKind == StepWindow::Fixed ? kFixedWindowSeconds : kSecondsAfterLastPress;
    openBasicStepsCoroutine = After(seconds, [this] { CloseBasicSteps(); });
}

void StepButtons::CloseBasicSteps() {
    multiStepRoot.SetActive(false);
    // Counting starts over, so the window takes two new purchases to open again.
    basicStepClickCount = 0;
}

} // namespace varnok
