/*
 * Turns taps and the back key into one awaited choice, and links the open views into a chain so
 * that the back key returns to the view beneath when one closes.
 */
#include "sdk/views/SdkView.h"

#include "engine/Engine.h"

namespace varnok {

SdkView::SdkView(const WidgetSource& source) : Widget(source) {
    // The close button is optional in a template; without it the back key still closes.
    if (HasNode("closeButton")) {
        Button(this, "closeButton", [this] { Choose(Choice::Close); });
    }
}

Future<SdkView::Choice> SdkView::NextChoice() {
    // Replaces a wait that is still open, so a view serves one waiter at a time.
    return awaited.emplace();
}

void SdkView::SetBusy(bool isBusy) {
    Node(this, "busyCover").SetActive(isBusy);
}

void SdkView::SetFault(std::string_view text) {
    Label(this, "faultText").SetText(text);
}

void SdkView::Present(Object& owner) {
    SetParent(owner);
    below = topmost;
    TakeBackKey();
}

void SdkView::Choose(Choice choice) {
    if (awaited) {
        // Emptied before the choice is set, so a routine that resumes can ask for the next choice
        // at once, and a second tap finds nobody waiting.
        std::exchange(awaited, std::nullopt)->Set(choice);
    }
}

void SdkView::TakeBackKey() {
    topmost = this;
    Engine::Instance().GetDisplay().backKeyTaker.Set(*this, [this] { Choose(Choice::Close); });
}

void SdkView::OnDestroyed() {
    // Views may close out of order. With A under B under C, destroying B links C to A, so that C
    // later hands the back key to A.
    for (SdkView* view = topmost.Get(); view; view = view->below.Get()) {
        if (view->below.Get() == this) {
            view->below = below;
        }
    }
    if (topmost.Get() == this && below) {
        below->TakeBackKey();
    }
}

} // namespace varnok
