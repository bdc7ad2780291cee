/*
 * Keeps extra state beside Qt items in one table keyed by the item's address, and gathers the
 * lookups, property access and layout steps that work on items. Of makes an entry on first
 * request, and the entry leaves the table when its item is destroyed; Find, and the queries built
 * on it, only read. Handles share ownership of the state, so it can outlast its entry in the
 * table.
 */
#include "engine/view/quick/NodeState.h"

#include <QMatrix4x4>
#include <QQmlContext>
#include <QQmlProperty>

#include "base/Log.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/Stage.h"

namespace varnok {
namespace {

using StateTable = std::unordered_map<const QObject*, std::shared_ptr<NodeState>>;

StateTable& States() {
    static StateTable states;
    return states;
}

bool IsPrivate(const QString& id) {
    return id.startsWith(u'_');
}

void ReportMissing(const QQuickItem& item, const char* property) {
    ReportError(fmt::format("{} has no property \"{}\" for that value", Describe(item), property));
}

} // namespace

// The size signals matter because applyTo turns and scales about the item's centre, which moves
// whenever the width or height changes.
NodePose::NodePose(QQuickItem& item) : QQuickTransform(&item), item(item) {
    appendToItem(&item);
    connect(&item, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(&item, &QQuickItem::heightChanged, this, [this] { update(); });
}

// The calls act on a point in reverse order: the centre goes to the origin, then come scale,
// rotation and the way back with the offset. At 100 by 40, with scale 2, no rotation and no
// offset, the corner (0, 0) becomes (-50, -20), then (-100, -40), and ends at (-50, -20). As y
// points down, the minus sign makes positive degrees turn counterclockwise.
void NodePose::applyTo(QMatrix4x4* matrix) const {
    const Vec2 centre = FromQt(item.size()) * 0.5f;
    matrix->translate(offset.x + centre.x, offset.y + centre.y);
    matrix->rotate(-degrees, 0, 0, 1);
    matrix->scale(scale.x, scale.y);
    matrix->translate(-centre.x, -centre.y);
}

// The returned reference survives the adding of other items, but not the destruction of this one.
const std::shared_ptr<NodeState>& NodeState::Of(QQuickItem& item) {
    std::shared_ptr<NodeState>& state = States()[&item];
    if (!state) {
        state = std::make_shared<NodeState>();
        state->item = &item;
        // Without this, a new item at the same address would take over the old state. Only the
        // QObject part is left when the signal comes, and the address is all that is needed.
        QObject::connect(&item, &QObject::destroyed, [](QObject* gone) { States().erase(gone); });
    }
    return state;
}

NodeState* NodeState::Find(const QQuickItem& item) {
    const auto found = States().find(&item);
    return found == States().end() ? nullptr : found->second.get();
}

Node NodeState::HandleTo(QQuickItem& item) {
    Node node;
    node.state = Of(item);
    return node;
}

QQuickItem* NodeState::ItemOf(const Node& node) {
    return node.state ? node.state->item.data() : nullptr;
}

Widget* NodeState::WidgetAt(const QQuickItem& item) {
    const NodeState* state = Find(item);
    return state ? state->widget : nullptr;
}

Widget* NodeState::WidgetAround(const QQuickItem& item) {
    Widget* widget = WidgetAt(item);
    return widget || !item.parentItem() ? widget : WidgetAround(*item.parentItem());
}

// isVisible() is false for everything under a hidden parent, so it tells about the item itself
// only while the parent is visible. Otherwise the noted flag decides, and an item without state
// counts as active.
bool NodeState::IsActiveSelf(const QQuickItem& item) {
    if (!item.parentItem() || item.parentItem()->isVisible()) {
        return item.isVisible();
    }
    const NodeState* state = Find(item);
    return !state || !state->hidden;
}

// The parent of `root`, if any, must be visible, or every item below would be noted as hidden.
void NodeState::NoteHiddenItems(QQuickItem& root) {
    const bool hidden = !root.isVisible();
    if (hidden) {
        Of(root)->hidden = true;
        // Shown for the length of the walk, so that each child's isVisible() gives its own
        // setting; it is hidden again only after the children are done.
        root.setVisible(true);
    }
    for (QQuickItem* child : root.childItems()) {
        NoteHiddenItems(*child);
    }
    if (hidden) {
        root.setVisible(false);
    }
}

// Goes down only as far as the first widget on each branch; widgets inside that one are not
// refreshed.
void NodeState::RefreshWidgets(QQuickItem& item) {
    Widget* widget = WidgetAt(item);
    if (!widget) {
        for (QQuickItem* child : item.childItems()) {
            RefreshWidgets(*child);
        }
        return;
    }
    const QQuickItem* holder = item.parentItem();
    // The climb ends at the top, at another widget or at an inactive plain item, and only the last
    // of these counts as hiding the widget.
    while (holder && !WidgetAt(*holder) && IsActiveSelf(*holder)) {
        holder = holder->parentItem();
    }
    widget->SetHiddenByHolder(holder && !WidgetAt(*holder));
}

NodePose& NodeState::Pose() {
    if (!pose) {
        // The item is the pose's QObject parent and deletes it.
        pose = new NodePose(*item);
    }
    return *pose;
}

QQuickItem* FindById(QQuickItem& root, std::string_view id) {
    const QString name = ToQt(id);
    const auto lookIn = [&](const QObject* object) {
        const QQmlContext* context = qmlContext(object);
        // Items inside a nested component belong to a context with another object, so their ids
        // are not found from here.
        const bool own = context && context->contextObject() == &root;
        return own ? qobject_cast<QQuickItem*>(context->objectForName(name)) : nullptr;
    };
    if (IsPrivate(name)) {
        return nullptr;
    }
    // Each file that went into the copy has its own ids, in the context of the children it declares; the base's first.
    QQuickItem* found = lookIn(&root);
    for (auto child = root.children().rbegin(); !found && child != root.children().rend(); ++child) {
        found = lookIn(*child);
    }
    return found;
}

std::string IdOf(const QQuickItem& item) {
    const QQmlContext* context = qmlContext(&item);
    // An item that is its context's own object counts as having no id, even if its file declares
    // one.
    if (!context || context->contextObject() == &item) {
        return {};
    }
    const QString id = context->nameForObject(&item);
    return IsPrivate(id) ? std::string() : id.toStdString();
}

// Builds the path from the topmost ancestor down and skips nameless items: `hud`, a nameless item
// and `score` give `hud/score`.
std::string Describe(const QQuickItem& item) {
    const std::string above = item.parentItem() ? Describe(*item.parentItem()) : std::string();
    std::string name = IdOf(item);
    if (const NodeState* state = NodeState::Find(item); name.empty() && state && state->widget) {
        name = state->templateName;
    }
    return above.empty() || name.empty() ? above + name : above + '/' + name;
}

QVariant ReadProperty(QQuickItem* item, const char* name) {
    QVariant value = item ? item->property(name) : QVariant();
    if (item && !value.isValid()) {
        ReportMissing(*item, name);
    }
    return value;
}

bool WriteProperty(QQuickItem* item, const char* name, const QVariant& value) {
    if (!item) {
        return false;
    }
    const QQmlProperty property(item, QString::fromLatin1(name));
    // Compared before the write, since afterwards the old value is gone.
    const bool changed = property.read() != value;
    if (!property.write(value)) {
        ReportMissing(*item, name);
    }
    return changed;
}

// Tests the item itself first, then searches depth first; a null item gives null.
QQuickItem* FindOfClass(QQuickItem* item, const char* className) {
    if (!item || item->inherits(className)) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindOfClass(child, className)) {
            return found;
        }
    }
    return nullptr;
}

// Children are polished before their parent, whose own polish may depend on their sizes.
void Settle(QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
        Settle(*child);
    }
    item.ensurePolished();
}

void SettleAround(QQuickItem& item) {
    QQuickItem* top = &item;
    // Stops at the layer's direct child, so only that branch is settled and not the whole layer.
    while (top->parentItem() && !Stage::Current().IsLayer(*top) && !Stage::Current().IsLayer(*top->parentItem())) {
        top = top->parentItem();
    }
    Settle(*top);
}

} // namespace varnok
