/*
 * Carries out the handle operations on the Qt Quick item that a shared NodeState points to, so
 * that copies of a handle act on one item. Offset, scale and rotation go into a NodePose kept
 * apart from the item's own geometry, while opacity and size are written as properties of the
 * item. Changes that may alter what shows also refresh the widgets below. Measurements settle the
 * layout before they read it.
 */
#include "engine/view/Node.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/NodeState.h"
#include "engine/view/quick/Stage.h"

namespace varnok {
namespace {

QQuickItem* ItemOf(const Node* node) {
    return NodeState::ItemOf(*node);
}

/// A property of a template may decide which of its nodes show.
void WriteOwnProperty(QQuickItem* item, std::string_view property, const QVariant& value) {
    if (WriteProperty(item, std::string(property).c_str(), value)) {
        for (QQuickItem* child : item->childItems()) {
            NodeState::RefreshWidgets(*child);
        }
    }
}

template <class Value>
void SetPose(NodeState* state, Value NodePose::*field, Value value) {
    // The exchange stores the new value and yields the old one, so an unchanged pose asks for no
    // update.
    if (state && state->item && std::exchange(state->Pose().*field, value) != value) {
        state->Pose().update();
    }
}

template <class Value>
Value PoseOf(const NodeState* state, Value NodePose::*field, Value atRest) {
    // Reads `pose` directly instead of calling Pose(), so a node that has no pose yet answers with
    // its value at rest.
    return state && state->item && state->pose ? state->pose->*field : atRest;
}

} // namespace

Node::Node(Widget* widget, std::string_view id) {
    QQuickItem* root = ItemOf(&widget->root);
    // If the widget's root is gone, the handle stays empty without a report; only an id missing
    // under a live root is an error.
    if (QQuickItem* item = root ? FindById(*root, id) : nullptr) {
        state = NodeState::Of(*item);
    } else if (root) {
        ReportError(fmt::format("{} has no node \"{}\"", Describe(*root), id));
    }
}

Node Node::Of(Layer layer) {
    Engine::Instance().GetDisplay();
    return NodeState::HandleTo(Stage::Current().LayerItem(layer));
}

Node::operator bool() const {
    return ItemOf(this) != nullptr;
}

Object& Node::Owner() const {
    Widget* widget = *this ? NodeState::WidgetAround(*state->item) : nullptr;
    return widget ? *widget : Engine::Instance().Scene();
}

// The address of the shared state, which outlives the item while a handle holds it. A non-null
// result therefore does not prove that the item still exists.
const void* Node::Identity() const {
    return state.get();
}

void Node::SetActive(bool active) const {
    if (!*this) {
        return;
    }
    // A widget's root is switched through the widget, or the object's active state and its item
    // could disagree.
    if (state->widget) {
        state->widget->SetActive(active);
        return;
    }
    const bool changed = IsActiveSelf() != active;
    // The node's own choice is kept apart because Qt's visibility also turns false when an
    // ancestor is hidden. `changed` has to be worked out before this write.
    state->hidden = !active;
    WriteProperty(state->item, "visible", active);
    if (changed) {
        NodeState::RefreshWidgets(*state->item);
    }
}

bool Node::IsActiveSelf() const {
    return *this && NodeState::IsActiveSelf(*state->item);
}

bool Node::IsActiveInHierarchy() const {
    return *this && state->item->isVisible();
}

Vec2 Node::Position() const {
    return PoseOf(state.get(), &NodePose::offset, {});
}

void Node::SetPosition(Vec2 offset) const {
    SetPose(state.get(), &NodePose::offset, offset);
}

Vec2 Node::Scale() const {
    return PoseOf(state.get(), &NodePose::scale, {1, 1});
}

void Node::SetScale(Vec2 scale) const {
    SetPose(state.get(), &NodePose::scale, scale);
}

float Node::Rotation() const {
    return PoseOf(state.get(), &NodePose::degrees, 0.0f);
}

void Node::SetRotation(float degrees) const {
    SetPose(state.get(), &NodePose::degrees, degrees);
}

float Node::Alpha() const {
    return ReadProperty(ItemOf(this), "opacity").toFloat();
}

void Node::SetAlpha(float alpha) const {
    WriteProperty(ItemOf(this), "opacity", alpha);
}

Vec2 Node::Size() const {
    if (!*this) {
        return {};
    }
    Settle(*state->item);
    return FromQt(state->item->size());
}

void Node::SetSize(Vec2 size) const {
    WriteProperty(ItemOf(this), "width", size.x);
    WriteProperty(ItemOf(this), "height", size.y);
}

Rect Node::Bounds() const {
    if (!*this) {
        return {};
    }
    // Where the item lies depends on the items around it as well, so more is settled here than for
    // Size().
    SettleAround(*state->item);
    return FromQt(state->item->mapRectToItem(&Stage::Current().Canvas(), QRectF({}, state->item->size())));
}

int Node::SiblingIndex() const {
    return *this ? static_cast<int>(state->item->parentItem()->childItems().indexOf(state->item)) : 0;
}

void Node::SetSiblingIndex(int index) const {
    if (!*this) {
        return;
    }
    const QList<QQuickItem*> siblings = state->item->parentItem()->childItems();
    // In A B C D, moving B to 3 stacks it after D and gives A C D B; moving D to 1 stacks it
    // before B and gives A D B C. The direction matters because taking the node out shifts the
    // siblings between.
    const qsizetype place = std::clamp<qsizetype>(index, 0, siblings.size() - 1);
    if (place < SiblingIndex()) {
        state->item->stackBefore(siblings[place]);
    } else if (place > SiblingIndex()) {
        state->item->stackAfter(siblings[place]);
    }
}

void Node::SetAsLastSibling() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetFlag(std::string_view property, bool value) const {
    WriteOwnProperty(ItemOf(this), property, value);
}

void Node::SetNumber(std::string_view property, double value) const {
    WriteOwnProperty(ItemOf(this), property, value);
}

void Node::SetString(std::string_view property, std::string_view value) const {
    WriteOwnProperty(ItemOf(this), property, ToQt(value));
}

} // namespace varnok
