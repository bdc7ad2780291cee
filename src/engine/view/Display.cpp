#include "engine/view/Display.h"

namespace varnok {

struct Display::Impl {};

Display::Display(const DisplayOptions&) {}
Display::~Display() = default;
void Display::RunWindow(const std::function<bool()>&) {}
void Display::OnStepped() {}
void Display::SetInputLocked(bool) {}

} // namespace varnok
