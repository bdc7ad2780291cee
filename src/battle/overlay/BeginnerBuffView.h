#pragma once

#include "engine/view/Widget.h"

namespace varnok {

enum class eBeginnerBuffType { Exp, Gold, TrainingPoint };

/// Says by how much one reward of the normal and hard stages is multiplied.
class BeginnerBuffView : public Widget {
public:
    using Widget::Widget;

    void SetBeginnerBuffView(eBeginnerBuffType type);

private:
    Label explainText{this, "explainText"};
    Node boostUP{this, "boostUP"};
};

} // namespace varnok
