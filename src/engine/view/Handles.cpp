// The typed handles of Node.h.

#include "base/Log.h"
#include "engine/view/Node.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/LabelItem.h"
#include "engine/view/quick/NodeState.h"
#include "engine/view/quick/Scroller.h"
#include "engine/view/quick/TouchItems.h"

namespace varnok {
namespace {

QQuickItem* ItemOf(const Node* node) {
    return NodeState::ItemOf(*node);
}

/// The item that does the work of a node: the node itself, or a part of a kit component. Reported when there is none.
QQuickItem* PartOf(const Node* node, const char* className, std::string_view kind) {
    QQuickItem* part = FindOfClass(ItemOf(node), className);
    // A handle that is empty gives null in silence; only a live node without the wanted part is
    // reported. Callers that go on to use the part themselves must be ready for null in both
    // cases.
    if (!part && *node) {
        ReportError(fmt::format("{} is not {}", Describe(*ItemOf(node)), kind));
    }
    return part;
}

template <class Item>
Item* PartOf(const Node* node, std::string_view kind) {
    // The class name searched for comes from the same type that is cast to, which is what makes
    // the static cast valid.
    return static_cast<Item*>(PartOf(node, Item::staticMetaObject.className(), kind));
}

TappableItem* TappableOf(const Node* node) {
    return PartOf<TappableItem>(node, "a button");
}

QQuickItem* FieldOf(const Node* node) {
    return PartOf(node, "QQuickTextInput", "a text field");
}

// Gives nothing when the node has no list, and the scrolling setters then do nothing. The
// surroundings are settled before the scroller is handed over, so offsets and ranges are worked
// out after that.
std::optional<Scroller> ScrollerOf(const Node* node) {
    QQuickItem* view = PartOf(node, Scroller::kClassName, "a list");
    if (!view) {
        return std::nullopt;
    }
    SettleAround(*view);
    return Scroller(*view);
}

std::string TextProperty(QQuickItem* item, const char* name) {
    return ReadProperty(item, name).toString().toStdString();
}

bool Has(const QQuickItem* item, const char* property) {
    return item && item->metaObject()->indexOfProperty(property) >= 0;
}

} // namespace

void Label::SetText(std::string_view text) const {
    // Some nodes have a text but no "rich" property, so it is looked for first. It goes off before
    // the new text is written, so that plain text holding a '<' is not read as markup in between.
    if (Has(ItemOf(this), "rich")) {
        WriteProperty(ItemOf(this), "rich", false);
    }
    WriteProperty(ItemOf(this), "text", ToQt(text));
}

void Label::SetRichText(std::string_view text) const {
    WriteProperty(ItemOf(this), "rich", true);
    WriteProperty(ItemOf(this), "text", ToQt(text));
}

std::string Label::Text() const {
    return TextProperty(ItemOf(this), "text");
}

void Label::SetColor(Color color) const {
    // Writes both ends, so a bottom colour left by an earlier gradient does not remain.
    SetGradient({color, color});
}

void Label::SetGradient(Gradient gradient) const {
    auto* label = PartOf<LabelItem>(this, "a label");
    WriteProperty(label, "color", ToQt(gradient.top));
    WriteProperty(label, "bottomColor", ToQt(gradient.bottom));
}

void Label::SetHasty(bool hasty) const {
    WriteProperty(PartOf<LabelItem>(this, "a label"), "hasty", hasty);
}

float Label::PreferredWidth() const {
    const auto* label = PartOf<LabelItem>(this, "a label");
    return label ? static_cast<float>(label->PreferredWidth()) : 0;
}

std::string EscapeRichText(std::string_view text) {
    // Puts a breaker character behind each '<', so that no tag name can follow it directly: "a<b"
    // becomes 'a', '<', the breaker, 'b'. Text from players or servers needs this before it goes
    // into SetRichText.
    return ToQt(text).replace(u'<', QStringLiteral("<") + QChar(kTagBreaker)).toStdString();
}

void Picture::SetSprite(std::string_view name) const {
    WriteProperty(ItemOf(this), "sprite", ToQt(name));
}

std::string Picture::Sprite() const {
    return TextProperty(ItemOf(this), "sprite");
}

void Picture::SetColor(Color tint) const {
    WriteProperty(ItemOf(this), "color", ToQt(tint));
}

void Picture::SetGrey(bool grey) const {
    WriteProperty(ItemOf(this), "grey", grey);
}

float Bar::Fill() const {
    return ReadProperty(ItemOf(this), "fill").toFloat();
}

void Bar::SetFill(float fill) const {
    // NaN is caught first because clamp would hand it on, every comparison with it being false.
    // Otherwise 1.3 becomes 1 and -0.2 becomes 0.
    WriteProperty(ItemOf(this), "fill", std::isnan(fill) ? 0.0 : std::clamp<double>(fill, 0, 1));
}

void Bar::SetColor(Color color) const {
    WriteProperty(ItemOf(this), "color", ToQt(color));
}

// The binder lets the callbacks find out whether the widget that made this handle still exists.
Button::Button(Widget* widget, std::string_view id, Action onClick) : Node(widget, id), binder(widget->Watch()) {
    if (onClick) {
        OnClick(std::move(onClick));
    }
}

void Button::OnClick(Action onClick) const {
    if (TappableItem* tappable = TappableOf(this)) {
        // The closure copies the binder and not the handle's address, since the handle may be a
        // temporary while the item keeps the callback. Once the widget is gone a click does
        // nothing. A later call replaces the action set before, and an empty action turns clicks
        // into nothing.
        tappable->onClick = [binder = binder, onClick = std::move(onClick)] {
            if (onClick && !binder.expired()) {
                onClick();
            }
        };
    }
}

void Button::OnPressed(std::function<void(bool down)> onPressed) const {
    if (TappableItem* tappable = TappableOf(this)) {
        tappable->onPressed = [binder = binder, onPressed = std::move(onPressed)](bool down) {
            if (onPressed && !binder.expired()) {
                onPressed(down);
            }
        };
    }
}

bool Button::IsInteractable() const {
    return ReadProperty(TappableOf(this), "interactable").toBool();
}

void Button::SetInteractable(bool interactable) const {
    WriteProperty(TappableOf(this), "interactable", interactable);
}

void Button::SetText(std::string_view text) const {
    WriteProperty(ItemOf(this), "text", ToQt(text));
}

void Button::SetSelected(bool selected) const {
    WriteProperty(TappableOf(this), "selected", selected);
}

Toggle::Toggle(Widget* widget, std::string_view id, std::function<void(bool isOn)> onChanged) : Button(widget, id) {
    // Flips the state before reporting it, so onChanged gets the new value: a tap on a toggle that
    // is off passes true. SetOn from code does not call onChanged. The flip lives in the button's
    // single click action, so calling OnClick on a toggle would replace it.
    OnClick([toggle = *this, onChanged = std::move(onChanged)] {
        toggle.SetOn(!toggle.IsOn());
        if (onChanged) {
            onChanged(toggle.IsOn());
        }
    });
}

bool Toggle::IsOn() const {
    return ReadProperty(TappableOf(this), "selected").toBool();
}

void Toggle::SetOn(bool on) const {
    SetSelected(on);
}

std::string Input::Text() const {
    QQuickItem* field = FieldOf(this);
    QString text = ReadProperty(field, "text").toString();
    // Qt keeps text still being composed out of "text", so it is put in at the cursor: "hello"
    // with the cursor at 2 and "XY" in composition reads "heXYllo".
    text.insert(ReadProperty(field, "cursorPosition").toInt(), ReadProperty(field, "preeditText").toString());
    return text.toStdString();
}

void Input::SetText(std::string_view text) const {
    WriteProperty(FieldOf(this), "text", ToQt(text));
}

void Input::SetPlaceholder(std::string_view text) const {
    WriteProperty(ItemOf(this), "placeholder", ToQt(text));
}

void Input::Focus() const {
    if (QQuickItem* field = FieldOf(this)) {
        field->forceActiveFocus();
    }
}

void Input::OnChanged(Action onChanged) const {
    if (QQuickItem* field = FieldOf(this)) {
        // textEdited comes from the user's edits and not from SetText, so filling the field from
        // code does not call back. The second signal covers composition, which Text() includes as
        // well.
        SignalRelay::Attach(*field, "changed", {SIGNAL(textEdited()), SIGNAL(preeditTextChanged())},
                            Owner().WhileAlive(std::move(onChanged)));
    }
}

void Input::OnSubmit(Action onSubmit) const {
    if (QQuickItem* field = FieldOf(this)) {
        SignalRelay::Attach(*field, "submitted", {SIGNAL(accepted())}, Owner().WhileAlive(std::move(onSubmit)));
    }
}

// An empty handle comes back when the node has no content item, and Clear relies on that.
Node List::Content() const {
    auto* content = ReadProperty(ItemOf(this), "content").value<QQuickItem*>();
    return content ? NodeState::HandleTo(*content) : Node();
}

float List::ScrollOffset() const {
    // Looks for the scroller directly, so unlike the setters it neither reports a missing list nor
    // settles anything first.
    QQuickItem* view = FindOfClass(ItemOf(this), Scroller::kClassName);
    return view ? static_cast<float>(Scroller(*view).Offset()) : 0;
}

void List::SetScrollOffset(float offset) const {
    if (const auto scroller = ScrollerOf(this)) {
        scroller->SetOffset(offset);
    }
}

void List::SetScrollFraction(float fraction) const {
    if (const auto scroller = ScrollerOf(this)) {
        // A fraction of 0 is the start and 1 the far end: 0.5 of a range of 800 scrolls to 400.
        scroller->SetOffset(fraction * scroller->Range());
    }
}

void List::ScrollTo(const Node& row) const {
    if (const auto scroller = ScrollerOf(this); scroller && row) {
        // Stops short by the list's padding, so the row keeps its usual gap from the edge: a row
        // that starts at 300 with a padding of 12 gives 288.
        scroller->SetOffset(scroller->StartOf(*ItemOf(&row)) - ReadProperty(ItemOf(this), "padding").toReal());
    }
}

void List::Clear() const {
    const Node content = Content();
    if (!content) {
        return;
    }
    // childItems returns a list of its own, so destroying rows does not disturb the loop. Only
    // children made from a template are removed; other items inside the content stay.
    for (const QQuickItem* row : ItemOf(&content)->childItems()) {
        if (const NodeState* rowState = NodeState::Find(*row); rowState && !rowState->templateName.empty()) {
            rowState->widget->SetActive(false);
            rowState->widget->Destroy();
        }
    }
}

void DragArea::OnDrag(std::function<void(Phase phase, Vec2 position)> onDrag) const {
    if (auto* area = PartOf<DragItem>(this, "a drag area")) {
        // Tied to the owner's life, so a drag that outlasts the widget calls nothing.
        area->onDrag = Owner().WhileAlive(std::move(onDrag));
    }
}

} // namespace varnok
