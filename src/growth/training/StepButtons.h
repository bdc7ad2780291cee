#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/view/Widget.h"

namespace varnok {

/// How long x10 and x100 stay in view.
enum class StepWindow {
    Fixed,         ///< Forces and buffs: 2.5 seconds, whatever is pressed meanwhile.
    FromLastPress, ///< The mind: until 2 seconds after the last purchase.
};

/// The x1, x10 and x100 buttons of a training row. The last two come out for a moment from the second purchase on.
class StepButtons : public Widget {
public:
    using Widget::Widget;

    /// `onPress` gets 1, 10 or 100, also from a grey button.
    void SetStepButtons(StepWindow window, const std::function<void(int mulValue)>& onPress);

    /// Shows the price of each multiplier, and greys those that the wallet's training points do not reach.
    void ShowPrices(const std::function<int64_t(int mulValue)>& priceOf);

    /// Greys x1 until the prices are next shown: the guide wants another row.
    void GreySingleStep() const;

    /// Call it for every press that bought something.
    void CountPurchase();

protected:
    void OnDisabled() override { CloseBasicSteps(); }

private:
    /// One of the three.
    struct Step {
        int mulValue;
        Button button;
    };

    void OpenBasicSteps();
    void CloseBasicSteps();

    std::array<Step, 3> steps{{{1, {this, "x1Button"}}, {10, {this, "x10Button"}}, {100, {this, "x100Button"}}}};
    Node multiStepRoot{this, "multiStepRoot"};

    StepWindow windowKind = StepWindow::Fixed;
    int basicStepClickCount = 0;
    RoutineHandle openBasicStepsCoroutine;
};

} // namespace varnok
