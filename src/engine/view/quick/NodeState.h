#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "engine/view/Widget.h"

namespace varnok {

/// What the game adds to an item's own place: an offset, and a scale and a turn about its centre.
class NodePose : public QQuickTransform {
public:
    explicit NodePose(QQuickItem& item);

    /// Call after changing a field.
    using QQuickTransform::update;

    Vec2 offset;
    Vec2 scale{1, 1};
    float degrees = 0;

private:
    void applyTo(QMatrix4x4* matrix) const override;

    QQuickItem& item;
};

/// What all handles to one item share.
struct NodeState {
    static const std::shared_ptr<NodeState>& Of(QQuickItem& item);
    /// Null for an item that nothing has asked about.
    static NodeState* Find(const QQuickItem& item);

    static Node HandleTo(QQuickItem& item);
    /// Null once the item is gone.
    static QQuickItem* ItemOf(const Node& node);

    /// The widget whose root it is, if any.
    static Widget* WidgetAt(const QQuickItem& item);
    /// The nearest widget at or above it.
    static Widget* WidgetAround(const QQuickItem& item);

    /// The item's own flag. Qt tells only whether it is visible together with everything above it.
    static bool IsActiveSelf(const QQuickItem& item);
    /// Notes which items of a new copy start hidden, before a hidden parent makes that impossible to tell.
    static void NoteHiddenItems(QQuickItem& root);
    /// Tells the nearest widgets at or below the item whether a plain node above them hides them.
    static void RefreshWidgets(QQuickItem& item);

    NodePose& Pose();

    QPointer<QQuickItem> item;
    NodePose* pose = nullptr;
    Widget* widget = nullptr;
    std::string templateName;
    bool hidden = false;
};

/// The item of that id in the template of which `root` is a copy, or in one that it is derived from.
QQuickItem* FindById(QQuickItem& root, std::string_view id);

/// The id under which its template holds it; empty for none, and for a kit component's private `_id`.
std::string IdOf(const QQuickItem& item);

/// The ids and widgets from its layer down to it, for messages.
std::string Describe(const QQuickItem& item);

// A null item is passed over; a property that the item lacks is reported. Writing ends the property's binding.
QVariant ReadProperty(QQuickItem* item, const char* name);
/// True when the value changed.
bool WriteProperty(QQuickItem* item, const char* name, const QVariant& value);

/// The first item at or below `item` that is of that Qt class.
QQuickItem* FindOfClass(QQuickItem* item, const char* className);

/// Brings the layout at and below the item up to date, which Qt otherwise does only before drawing.
void Settle(QQuickItem& item);
/// The same for the whole screen that the item is part of.
void SettleAround(QQuickItem& item);

} // namespace varnok
