/*
 * Lets a caller look at the running display and work it as a player would, by the paths of named
 * nodes. A lookup first lets the stage catch up, then collects the named nodes afresh, so no item
 * is kept between calls. Taps are aimed by the same rules Qt uses to deliver a press, which lets a
 * refusal say why: off screen, covered, locked or disabled. Input then goes to the window as
 * ordinary Qt events. Reports and legibility checks read the same item tree, and pictures are
 * drawn on demand.
 */
#include "engine/view/Inspector.h"

#include <QCoreApplication>

#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/LabelItem.h"
#include "engine/view/quick/Legibility.h"
#include "engine/view/quick/NamedNodes.h"
#include "engine/view/quick/NodeState.h"
#include "engine/view/quick/Scroller.h"
#include "engine/view/quick/Stage.h"
#include "engine/view/quick/TouchItems.h"

namespace varnok {
namespace {

constexpr double kOpeningSeconds = 0.3;

/// Where to put the finger, or why it is no use.
using Aim = std::variant<QPointF, std::string>;

// Gives null when nothing in that scope bears the path; callers turn this into an error or an
// answer.
QQuickItem* FindItem(Stage& stage, std::string_view path, NamedNode::Scope scope = NamedNode::Scope::Visible) {
    stage.CatchUp();
    const NamedNode all = NamedNode::Collect(stage.Canvas(), scope);
    const NamedNode* found = all.Find(path);
    return found ? found->item : nullptr;
}

std::string WhyNotFound(Stage& stage, std::string_view path) {
    // Meant for a path that the search of visible nodes has already missed, so finding it among
    // all nodes means that it is hidden.
    return FindItem(stage, path, NamedNode::Scope::All) ? "is hidden" : "is missing";
}

QQuickItem& RequireItem(Stage& stage, std::string_view path) {
    QQuickItem* item = FindItem(stage, path);
    if (!item) {
        throw InspectorError(fmt::format("{} {}", path, WhyNotFound(stage, path)));
    }
    return *item;
}

Rect BoundsOn(Stage& stage, const QQuickItem& item) {
    return FromQt(item.mapRectToItem(&stage.Canvas(), QRectF({}, item.size())));
}

/// The item that Qt would hand a press at that point.
QQuickItem* HitAt(QQuickItem& item, QPointF scenePoint) {
    const auto inside = [&] { return item.contains(item.mapFromScene(scenePoint)); };
    // An invisible or disabled item takes its whole subtree out. A clipping item does so only for
    // points outside it, while children of an item that does not clip can be hit beyond its edges.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !inside())) {
        return nullptr;
    }
    const QList<QQuickItem*> children = InDrawingOrder(item);
    // Goes backwards through the drawing order, so what is drawn last, on top, is asked first. The
    // item itself comes after its children and must accept the left button.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = HitAt(**child, scenePoint)) {
            return hit;
        }
    }
    return item.acceptedMouseButtons() & Qt::LeftButton && inside() ? &item : nullptr;
}

bool AnswersTaps(const QQuickItem& item) {
    return qobject_cast<const TappableItem*>(&item) || qobject_cast<const DragItem*>(&item) ||
           item.inherits("QQuickTextInput");
}

/// Whether a press that goes to `hit` counts as one on `target`: a widget's button does, and so does a label's.
bool Reaches(const QQuickItem& hit, const QQuickItem& target) {
    // A control counts only when it is hit itself. Any other target is reached through a control
    // inside it or around it: a label through its button, a widget through a button it contains.
    if (AnswersTaps(target)) {
        return &hit == &target;
    }
    return AnswersTaps(hit) && (target.isAncestorOf(&hit) || hit.isAncestorOf(&target));
}

Aim AimAt(Stage& stage, const QQuickItem& target, QPointF share) {
    // The share is of the target's own size: 0.5 and 0.5 on an item of 200 by 80 is its point
    // (100, 40).
    const QPointF point = target.mapToScene({target.width() * share.x(), target.height() * share.y()});
    if (!stage.Canvas().contains(stage.Canvas().mapFromScene(point))) {
        return "is off the screen";
    }
    const QQuickItem* hit = HitAt(stage.Canvas(), point);
    if (hit && stage.IsInputLock(*hit)) {
        return "is under the input lock";
    }
    if (!hit || !Reaches(*hit, target)) {
        // Something counts as covering only when it is unrelated to the target. A hit on an
        // ancestor or descendant that is no control means that nothing here answers.
        const bool covered = hit && !hit->isAncestorOf(&target) && !target.isAncestorOf(hit);
        return covered ? "is covered by " + Describe(*hit) : "takes no taps";
    }
    if (const auto* button = qobject_cast<const TappableItem*>(hit); button && !button->IsInteractable()) {
        return "is disabled";
    }
    return stage.TakesInput(*hit) ? Aim(point) : Aim("is being destroyed");
}

/// Aims at the middle or, where something lies over the middle of a button, at a corner.
Aim AimAt(Stage& stage, const QQuickItem& target) {
    const Aim middle = AimAt(stage, target, {0.5, 0.5});
    if (std::holds_alternative<std::string>(middle) && AnswersTaps(target)) {
        // Corners lie 5% in from the edges: on a button of 200 by 80 the first try is (10, 76).
        // When all four fail, the reason found for the middle is the one given.
        for (const QPointF corner : {QPointF(0.05, 0.95), {0.95, 0.95}, {0.05, 0.05}, {0.95, 0.05}}) {
            if (const Aim aim = AimAt(stage, target, corner); std::holds_alternative<QPointF>(aim)) {
                return aim;
            }
        }
    }
    return middle;
}

std::vector<Scroller> ScrollersAround(const QQuickItem& item) {
    std::vector<Scroller> scrollers;
    // Walks up the parents, so nested lists come innermost first.
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->inherits(Scroller::kClassName)) {
            scrollers.emplace_back(*above);
        }
    }
    return scrollers;
}

/// Aims as if the lists had been scrolled to the target, and puts them back.
Aim TryAim(Stage& stage, const QQuickItem& target) {
    std::vector<std::pair<Scroller, qreal>> before;
    for (const Scroller& scroller : ScrollersAround(target)) {
        // The offset is noted before Reveal moves that list. All are put back whether or not the
        // aim succeeds, so a returned point is good for a yes or no but not for a click; Tap
        // scrolls for itself.
        before.emplace_back(scroller, scroller.Offset());
        scroller.Reveal(target);
    }
    const Aim aim = AimAt(stage, target);
    for (const auto& [scroller, offset] : before) {
        scroller.SetOffset(offset);
    }
    return aim;
}

void SendMouse(Stage& stage, QEvent::Type type, QPointF point) {
    constexpr quint64 kMillisecondsApart = 50;
    // Kept across calls, so time runs forward over all events sent: each is stamped 50 ms after
    // the last, however fast the calls come.
    static quint64 timestamp = 0;
    // A move names no button as its cause though the left one is still held; a release names the
    // left button, and none is held after it.
    QMouseEvent event(type, point, point, point, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(timestamp += kMillisecondsApart);
    QCoreApplication::sendEvent(&stage.Window(), &event);
}

void Click(Stage& stage, QPointF point) {
    SendMouse(stage, QEvent::MouseButtonPress, point);
    SendMouse(stage, QEvent::MouseButtonRelease, point);
}

void SendKey(Stage& stage, int key, const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&stage.Window(), &event);
    }
}

QQuickItem& FocusedField(Stage& stage) {
    QQuickItem* field = stage.Window().activeFocusItem();
    // Qt may give the focus to any kind of item, so the class is checked as well.
    if (!field || !field->isVisible() || !field->inherits("QQuickTextInput")) {
        throw InspectorError("No text field has the focus");
    }
    return *field;
}

/// The texts that an item shows, with or without those of the named nodes inside it.
struct Texts {
    Texts(const QQuickItem& item, bool withNamed) : withNamed(withNamed) { Gather(item); }

    void Gather(const QQuickItem& item) {
        if (const auto* label = qobject_cast<const LabelItem*>(&item)) {
            shown << label->ShownText();
            overflows = overflows || label->Overflows();
        } else if (item.inherits("QQuickTextInput")) {
            shown << item.property("displayText").toString();
        }
        // Labels without text would otherwise leave blank entries between the separators.
        shown.removeAll(QString());
        for (const QQuickItem* child : item.childItems()) {
            // Without the named nodes, each text is told once in a dump, by the nearest named node
            // above it, since Report visits the named ones itself.
            if (IsShown(*child) && (withNamed || NamesOf(*child).empty())) {
                Gather(*child);
            }
        }
    }

    std::string Joined() const { return shown.join(u" | ").toStdString(); }

    bool withNamed;
    QStringList shown;
    bool overflows = false;
};

void Report(Stage& stage, const NamedNode& parent, const std::string& prefix, std::vector<NodeReport>& reports) {
    for (const NamedNode& node : parent.children) {
        std::string path = prefix + node.names.front();
        // Siblings that share a name get an index from 0: two rows become "row[0]" and "row[1]",
        // while a single one stays "row".
        if (const auto namesakes = parent.Named(node.names.front()); namesakes.size() > 1) {
            path += fmt::format("[{}]", std::ranges::find(namesakes, &node) - namesakes.begin());
        }
        const QQuickItem& item = *node.item;
        const Texts texts(item, false);
        // An input's text field may sit inside the named item, so a placeholder property also
        // marks a control. For anything else the aim is not tried, which spares scrolling the
        // lists to and fro.
        const bool control = AnswersTaps(item) || item.property("placeholder").isValid();
        reports.push_back({path, texts.Joined(), item.property("sprite").toString().toStdString(),
                           BoundsOn(stage, item), control && std::holds_alternative<QPointF>(TryAim(stage, item)),
                           texts.overflows});
        // Goes depth first, so a parent stands before its children and their paths begin with its
        // own.
        Report(stage, node, path + '/', reports);
    }
}

} // namespace

// Keeps a reference to the display's stage, so the display must outlive the inspector.
Inspector::Inspector(Display& display) : stage(*display.stage) {}

bool Inspector::IsVisible(std::string_view path) const {
    return FindItem(stage, path) != nullptr;
}

std::string Inspector::TextOf(std::string_view path) const {
    const QQuickItem& item = RequireItem(stage, path);
    if (const auto* label = qobject_cast<const LabelItem*>(&item)) {
        return label->ShownText().toStdString();
    }
    // Anything but a label gives all the texts shown inside it, named nodes included, joined with
    // " | ".
    return Texts(item, true).Joined();
}

Rect Inspector::BoundsOf(std::string_view path) const {
    return BoundsOn(stage, RequireItem(stage, path));
}

std::optional<std::string> Inspector::WhyNotTappable(std::string_view path) const {
    const QQuickItem* item = FindItem(stage, path);
    const Aim aim = item ? TryAim(stage, *item) : WhyNotFound(stage, path);
    const auto* reason = std::get_if<std::string>(&aim);
    // No value means that a tap would arrive; otherwise the path and the reason form one message.
    return reason ? std::optional(fmt::format("{} {}", path, *reason)) : std::nullopt;
}

void Inspector::Tap(std::string_view path) {
    const QQuickItem& item = RequireItem(stage, path);
    // These lists stay scrolled after the tap, unlike in WhyNotTappable, because the click has to
    // land where the target now lies.
    for (const Scroller& scroller : ScrollersAround(item)) {
        scroller.Reveal(item);
    }
    const Aim aim = AimAt(stage, item);
    if (const auto* reason = std::get_if<std::string>(&aim)) {
        throw InspectorError(fmt::format("{} {}", path, *reason));
    }
    Click(stage, std::get<QPointF>(aim));
}

void Inspector::TapAt(Vec2 point) {
    stage.CatchUp();
    // Clicks whatever lies there, with none of the checks that Tap makes.
    Click(stage, stage.Canvas().mapToScene(ToQt(point)));
}

void Inspector::Drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 10;
    // Move 0 is the press and move 10 the end: from x 0 to x 100 the moves go to 10, 20 and so on
    // to 100, where the release follows. The 12 events span 550 ms by their stamps.
    const auto along = [&](int move) {
        return stage.Canvas().mapToScene(ToQt(from + (to - from) * (static_cast<float>(move) / kMoves)));
    };
    stage.CatchUp();
    SendMouse(stage, QEvent::MouseButtonPress, along(0));
    for (int move = 1; move <= kMoves; ++move) {
        SendMouse(stage, QEvent::MouseMove, along(move));
    }
    SendMouse(stage, QEvent::MouseButtonRelease, along(kMoves));
}

bool Inspector::HasTypingFocus() const {
    const QQuickItem* field = stage.Window().activeFocusItem();
    return field && field->isVisible() && field->inherits("QQuickTextInput");
}

void Inspector::Type(std::string_view text) {
    // Called for its check alone: it throws before any key is sent. The focus is not checked again
    // between characters, so a Return that moves it on does not stop the rest.
    FocusedField(stage);
    // Goes by whole code points, so a character that takes two UTF-16 units is sent as one key
    // press.
    for (const char32_t character : ToQt(text).toStdU32String()) {
        if (character == U'\n') {
            SendKey(stage, Qt::Key_Return);
        } else if (character == U'\x7f') {
            SendKey(stage, Qt::Key_Delete);
        } else {
            // Ordinary characters need no key code, as the field takes the event's text; only
            // backspace is known by its key.
            SendKey(stage, character == U'\b' ? Qt::Key_Backspace : Qt::Key_unknown, QString::fromUcs4(&character, 1));
        }
    }
}

void Inspector::Compose(std::string_view text, std::string_view committed) {
    // `text` is shown as still being composed, while `committed` enters the field for good. An
    // empty `text` ends the composition.
    QInputMethodEvent event(ToQt(text), {});
    event.setCommitString(ToQt(committed));
    QCoreApplication::sendEvent(&FocusedField(stage), &event);
}

void Inspector::PressBack() {
    SendKey(stage, Qt::Key_Escape);
}

void Inspector::Resize(int width, int height) {
    stage.Resize({width, height});
}

std::vector<NodeReport> Inspector::Dump() const {
    stage.CatchUp();
    std::vector<NodeReport> reports;
    Report(stage, NamedNode::Collect(stage.Canvas(), NamedNode::Scope::Visible), {}, reports);
    return reports;
}

std::vector<std::string> Inspector::IllegibleTexts() const {
    stage.CatchUp();
    const QQuickWindow& window = stage.Window();
    // The window's rectangle is turned into canvas coordinates, so texts are judged against what
    // the window really shows.
    return FindIllegibleTexts(stage.Canvas(),
                              stage.Canvas().mapRectFromScene(QRectF(0, 0, window.width(), window.height())));
}

void Inspector::DrawFrame() {
    stage.DrawFrame();
}

void Inspector::DrawStillFrame() {
    stage.DrawStillFrame();
}

Color Inspector::ColorAt(Vec2 point) {
    // Draws a new frame for every point asked, and rounds to the nearest pixel.
    return Color::Rgb(stage.DrawFrame().pixel(stage.Canvas().mapToScene(ToQt(point)).toPoint()));
}

void Inspector::Screenshot(const std::filesystem::path& file) {
    // Gives the stage 0.3 seconds to catch up before drawing, where the other calls use its
    // default.
    stage.CatchUp(kOpeningSeconds);
    if (!stage.DrawFrame().save(ToQt(file.string()), "PNG")) {
        throw InspectorError(file.string() + " cannot be written");
    }
}

std::vector<std::string> Inspector::AllTemplates() const {
    return stage.Templates().Names(false);
}

std::vector<std::string> Inspector::UsedTemplates() const {
    return stage.Templates().Names(true);
}

} // namespace varnok
