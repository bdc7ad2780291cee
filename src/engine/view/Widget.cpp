/*
 * Ties an object's life to a template item: construction copies or adopts the item and links both
 * ways, and destruction unlinks before it deletes the item.
 */
#include "engine/view/Widget.h"

#include "engine/view/quick/NodeState.h"
#include "engine/view/quick/Stage.h"

namespace varnok {

Widget::Widget(const WidgetSource& source) {
    QQuickItem* item = NodeState::ItemOf(source.node);
    if (!item) {
        throw std::runtime_error(fmt::format("There is no node to hold the widget \"{}\"", source.templateName));
    }
    if (!source.templateName.empty()) {
        item = &Stage::Current().Templates().Copy(source.templateName, *item);
        Stage::Current().NoteLifted(*item);
    }
    root = NodeState::HandleTo(*item);
    root.state->widget = this;
    // "shop/CoinBar" becomes "CoinBar"; without a slash, npos + 1 wraps to 0 and the whole name
    // stays.
    root.state->templateName = source.templateName.substr(source.templateName.rfind('/') + 1);
    SetActive(NodeState::IsActiveSelf(*item));
    NodeState::RefreshWidgets(*item);
}

Widget::~Widget() {
    Expire();
    // Cleared before the delete, so that nothing run by the item's destruction finds a widget that
    // is half gone.
    root.state->widget = nullptr;
    delete NodeState::ItemOf(root);
}

bool Widget::HasNode(std::string_view id) const {
    QQuickItem* item = NodeState::ItemOf(root);
    return item && FindById(*item, id);
}

void Widget::MoveTo(const Node& node) {
    QQuickItem* item = NodeState::ItemOf(root);
    QQuickItem* holder = NodeState::ItemOf(node);
    if (item && holder) {
        SetParent(node.Owner());
        // The QObject parent decides who deletes the item, the parent item where it is drawn; both
        // must move.
        item->setParent(holder);
        item->setParentItem(holder);
        NodeState::RefreshWidgets(*item);
    }
}

void Widget::ShowOwnPicture(bool visible) {
    root.state->hidden = !visible;
    WriteProperty(NodeState::ItemOf(root), "visible", visible);
}

} // namespace varnok
