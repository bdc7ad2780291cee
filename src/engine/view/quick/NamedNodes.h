#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QQuickItem>

namespace varnok {

/// The items that a path can name, as a tree in the order of drawing.
struct NamedNode {
    enum class Scope { Visible, All };

    static NamedNode Collect(QQuickItem& root, Scope scope);

    /// The last of the nodes that the path leads to; null when there is none.
    const NamedNode* Find(std::string_view path) const;

    /// Its descendants of that name.
    std::vector<const NamedNode*> Named(std::string_view name) const;

    QQuickItem* item = nullptr;
    /// Its id, its widget's name and its template's, as far as it has them.
    std::vector<std::string> names;
    std::vector<NamedNode> children;
};

/// Children from the bottom up.
QList<QQuickItem*> InDrawingOrder(const QQuickItem& parent);

bool IsShown(const QQuickItem& item);

/// The item's own names; none for an item that a path cannot name.
std::vector<std::string> NamesOf(const QQuickItem& item);

} // namespace varnok
