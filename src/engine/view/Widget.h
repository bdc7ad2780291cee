#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/view/Node.h"

namespace varnok {

/// Where a widget's items come from.
struct WidgetSource {
    /// The node to put a new copy under or, without a template name, the copy that another template already holds.
    Node node;
    std::string templateName;
};

/// An object with a copy of a template from ui/. A subclass binds the nodes it needs as members:
///
///     class ForceStatInfo : public Widget {
///     public:
///         using Widget::Widget;
///     private:
///         Label levelText{this, "levelText"};
///         Button infoButton{this, "infoButton", [this] { OnClickForceStatInfo(); }};
///     };
class Widget : public Object {
public:
    /// Throws when there is no template of that name. The widget is active if the template's root is visible.
    explicit Widget(const WidgetSource& source);
    ~Widget() override;

    const Node& Root() const { return root; }

    /// Whether its template has a node of that id, for a class with several templates.
    bool HasNode(std::string_view id) const;

    /// Puts it under another node, whose owner becomes its parent.
    void MoveTo(const Node& node);

protected:
    void ShowOwnPicture(bool visible) override;

private:
    friend class Node;
    friend struct NodeState;

    Node root;
};

/// Copies a template under `parent` and makes it a T. The template is found by name in any folder of ui/.
template <class T>
T& Spawn(const Node& parent, std::string_view templateName = TypeName<T>()) {
    return parent.Owner().Add<T>(WidgetSource{parent, std::string(templateName)});
}

/// A widget whose template is placed, under an id, inside its holder's: `Child<CoinBar> coinBar{this, "coinBar"};`
template <class T>
class Child {
public:
    Child(Widget* holder, std::string_view id) : widget(&holder->Add<T>(WidgetSource{Node(holder, id), {}})) {}

    T& operator*() const { return *widget; }
    T* operator->() const { return widget; }

private:
    T* widget;
};

/// The nodes `prefix`0, `prefix`1 and so on, as many as the template has: `auto stars = BindAll<Picture>(this,
/// "star")`.
template <class Handle>
std::vector<Handle> BindAll(Widget* widget, std::string_view prefix) {
    std::vector<Handle> handles;
    const auto nextId = [&] { return std::string(prefix) + std::to_string(handles.size()); };
    while (widget->HasNode(nextId())) {
        handles.emplace_back(widget, nextId());
    }
    return handles;
}

} // namespace varnok
