#pragma once

#include "engine/view/Widget.h"

namespace varnok {

/// The sign that tells, during a jump-run, the element of the foe who waits at its end.
class PreviewWaveAttribute : public Widget {
public:
    using Widget::Widget;

    /// Fills it; showing and hiding it is up to the field.
    void SetPreviewWaveAttribute(bool isOn, std::string_view attribute);

private:
    Picture waveAttributeImage{this, "waveAttributeImage"};
    Label waveAttributeText{this, "waveAttributeText"};
    Node arrowRoot{this, "arrowRoot"};
};

} // namespace varnok
