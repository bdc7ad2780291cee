/*
 * Builds a tree of the items that have names and resolves paths in it. Collecting walks the
 * children in drawing order and passes over nameless items, so their named descendants hang from
 * the nearest named ancestor. A lookup then works on the tree alone and sees names and order as
 * they were when it was collected. The nodes hold plain pointers, so a tree must not outlive its
 * items.
 */
#include "engine/view/quick/NamedNodes.h"

#include <QRegularExpression>

#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/NodeState.h"

namespace varnok {
namespace {

void CollectBelow(const QQuickItem& item, NamedNode::Scope scope, std::vector<NamedNode>& nodes) {
    for (QQuickItem* child : InDrawingOrder(item)) {
        if (scope == NamedNode::Scope::Visible && !IsShown(*child)) {
            continue;
        }
        if (std::vector<std::string> names = NamesOf(*child); names.empty()) {
            CollectBelow(*child, scope, nodes);
        } else {
            nodes.push_back({child, std::move(names)});
            // The recursion grows the children of the node just pushed and not `nodes` itself, so
            // the reference from back() stays valid.
            CollectBelow(*child, scope, nodes.back().children);
        }
    }
}

} // namespace

NamedNode NamedNode::Collect(QQuickItem& root, Scope scope) {
    NamedNode node{&root};
    CollectBelow(root, scope, node.children);
    return node;
}

// Indices count from zero and apply within each node reached so far: `row[1]/icon` takes the
// second `row` below this node, then the last `icon` anywhere below that. An index past the
// matches drops that branch.
const NamedNode* NamedNode::Find(std::string_view path) const {
    static const QRegularExpression kIndexed(QStringLiteral(R"(^(.+)\[(\d+)\]$)"));
    std::vector<const NamedNode*> reached{this};
    for (const QString& segment : ToQt(path).split(u'/')) {
        const QRegularExpressionMatch indexed = kIndexed.match(segment);
        const std::string name = (indexed.hasMatch() ? indexed.captured(1) : segment).toStdString();
        for (const NamedNode* scope : std::exchange(reached, {})) {
            const std::vector<const NamedNode*> matches = scope->Named(name);
            if (!indexed.hasMatch()) {
                reached.insert(reached.end(), matches.begin(), matches.end());
            } else if (const size_t index = indexed.captured(2).toUInt(); index < matches.size()) {
                reached.push_back(matches[index]);
            }
        }
    }
    return reached.empty() ? nullptr : reached.back();
}

std::vector<const NamedNode*> NamedNode::Named(std::string_view name) const {
    std::vector<const NamedNode*> found;
    for (const NamedNode& child : children) {
        if (std::ranges::find(child.names, name) != child.names.end()) {
            found.push_back(&child);
        }
        std::ranges::copy(child.Named(name), std::back_inserter(found));
    }
    return found;
}

QList<QQuickItem*> InDrawingOrder(const QQuickItem& parent) {
    QList<QQuickItem*> children = parent.childItems();
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
        // The sort must be stable, because siblings of equal z are drawn in the order of
        // childItems().
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    }
    return children;
}

bool IsShown(const QQuickItem& item) {
    return item.isVisible() && item.opacity() > 0;
}

std::vector<std::string> NamesOf(const QQuickItem& item) {
    std::vector<std::string> names{IdOf(item)};
    if (const NodeState* state = NodeState::Find(item); state && state->widget) {
        names.push_back(state->widget->Name());
        names.push_back(state->templateName);
    }
    // With empty names gone, an empty path segment, as in `a//b`, matches nothing.
    std::erase(names, std::string());
    return names;
}

} // namespace varnok
