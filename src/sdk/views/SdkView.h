#pragma once

#include <optional>

#include "engine/view/Widget.h"

namespace varnok {

/// A view of the SDK. It lies above the game, outlives its scenes, and takes taps and the back key even while the
/// game's input is locked. The routine that opened it waits for the player:
///
///     const OpenView<ConflictView> view(*this);
///     const SdkView::Choice choice = co_await view->NextChoice();
class SdkView : public Widget {
public:
    /// Each view says what its two buttons mean. A `closeButton` and the back key close.
    enum class Choice { Close, First, Second };

    explicit SdkView(const WidgetSource& source);

    /// Choices made while nobody waits for one are dropped.
    Future<Choice> NextChoice();

    /// Spins while the server is asked.
    void SetBusy(bool isBusy);
    /// Says what went wrong; the empty text clears it.
    void SetFault(std::string_view text);

    /// Makes it the child of `owner`, and the taker of the back key.
    void Present(Object& owner);

protected:
    void Choose(Choice choice);

private:
    static inline Weak<SdkView> topmost;

    void TakeBackKey();
    void OnDestroyed() override;

    Weak<SdkView> below; ///< Took the back key before this one, and gets it back.
    std::optional<Future<Choice>> awaited;
};

/// Shows a view for as long as it is in scope.
template <class T>
class OpenView {
public:
    explicit OpenView(Object& owner, std::string_view templateName = TypeName<T>())
        : view(Spawn<T>(Node::Of(Layer::SdkViews), templateName)) {
        view->Present(owner);
    }
    OpenView(const OpenView&) = delete;
    OpenView& operator=(const OpenView&) = delete;

    ~OpenView() {
        if (view) {
            view->Destroy();
        }
    }

    T* operator->() const { return &*view; }
    T& operator*() const { return *view; }

private:
    Weak<T> view;
};

} // namespace varnok
