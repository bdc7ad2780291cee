/*
 * Drives buttons, lists, drag areas, toggles and text fields through the inspector, as a finger or
 * keyboard would, and checks which callbacks run. The fixture shows Form in the scene layer, and
 * most callbacks append a number to picked, so its contents give both the calls and their order.
 * Tap() goes by path and throws with a reason, whereas TapAt() just presses a point.
 */
#include "tests/engine/view/ViewTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;

class Touch : public ViewTest {
protected:
    Touch() {
        Define({{"Line", R"(Card { width: 300; height: 94; TextButton { id: pick; text: "Pick" } })"},
                {"Form", R"(Item {
                    anchors.fill: parent
                    TextButton { id: go; text: "Go" }
                    Toggle { id: sound; y: 60 }
                    TextField { id: name; y: 120 }
                    DragArea { id: pad; y: 400; width: 300; height: 300 }
                    ScrollList { id: list; x: 600; width: 320; height: 300 }
                })"},
                {"Question", R"(Dialog { TextButton { id: yes; text: "Yes" } })"}});
        form = &Show("Form", Layer::Scene);
    }

    /// Thirty rows, a hundred pixels apart.
    List FillList() {
        // A local handle is enough: the rows and their callbacks belong to the list's content and
        // outlast it.
        const List list(form, "list");
        for (int index = 0; index < 30; ++index) {
            Button(&Spawn<Widget>(list.Content(), "Line"), "pick", [this, index] { picked.push_back(index); });
        }
        return list;
    }

    Widget* form = nullptr;
    std::vector<int> picked;
};

TEST_F(Touch, ATapThatCannotArriveSaysWhyAndCallsNothing) {
    const Button go(form, "go", [this] { picked.push_back(1); });
    // Asks for the reason, taps by path, then presses the button's own spot. The raw press throws
    // nothing, so its failure to arrive shows in picked staying empty.
    const auto expectRefusal = [&](const std::string& reason) {
        EXPECT_EQ(screen.WhyNotTappable("Form/go"), "Form/go " + reason);
        EXPECT_THROW(screen.Tap("Form/go"), InspectorError);
        screen.TapAt({90, 25});
    };

    EXPECT_EQ(screen.WhyNotTappable("Form/stop"), "Form/stop is missing");
    go.SetActive(false);
    expectRefusal("is hidden");
    go.SetActive(true);
    go.SetInteractable(false);
    expectRefusal("is disabled");
    go.SetInteractable(true);
    Widget& question = Show("Question");
    expectRefusal("is covered by Question");
    question.SetActive(false);
    EXPECT_THAT(picked, ElementsAre());

    screen.Tap("Form/go");
    EXPECT_THAT(picked, ElementsAre(1));
}

TEST_F(Touch, TheInputLockStopsTapsAndTheBackKeyButNotTheServersPopups) {
    const Button go(form, "go", [this] { picked.push_back(1); });
    engine.GetDisplay().backPressed.Add(*form, [this] { picked.push_back(2); });
    std::shared_ptr<void> lock = engine.LockInput();

    // The reason repeats the path as it was asked for, here without Form.
    EXPECT_EQ(screen.WhyNotTappable("go"), "go is under the input lock");
    screen.TapAt({90, 25});
    screen.PressBack();
    const Button yes(&Show("Question", Layer::ServerPopups), "yes", [this] { picked.push_back(3); });
    screen.Tap("yes");
    // Dropping the last reference releases the lock, so this second press of the back key is the
    // first to arrive.
    lock.reset();
    screen.PressBack();

    EXPECT_THAT(picked, ElementsAre(3, 2));
}

TEST_F(Touch, ARowIsScrolledToAndTappedWithoutAFrameHavingBeenDrawn) {
    const List list = FillList();

    // Indexes in a path count from zero. Row 29 starts at 29 * 100 = 2900, far below the list's
    // 300 visible pixels, so Tap() has to lay out and scroll by itself.
    screen.Tap("Line[2]/pick");
    screen.Tap("list/Line[29]/pick");
    EXPECT_THAT(picked, ElementsAre(2, 29));

    list.SetScrollFraction(1);
    // Thirty rows of 94 and 29 gaps of 6 make 2820 + 174 = 2994; less the 300 in view, 2694
    // remain.
    EXPECT_EQ(list.ScrollOffset(), 2694);
    list.Clear();
    EXPECT_EQ(list.Content().Size().y, 0);
}

TEST_F(Touch, EveryDumpedPathLeadsToItsOwnNode) {
    const List list = FillList();
    list.SetScrollOffset(150);
    for (const NodeReport& node : screen.Dump()) {
        EXPECT_EQ(screen.BoundsOf(node.path).position, node.bounds.position) << node.path;
        EXPECT_EQ(node.tappable && node.text == "Pick", node.path.ends_with("/pick")) << node.path;
    }
    // Unlike Tap(), neither Dump() nor BoundsOf() may scroll, even for rows out of view.
    EXPECT_EQ(list.ScrollOffset(), 150);
}

TEST_F(Touch, DraggingAListScrollsItInsteadOfClicking) {
    const List list = FillList();
    // The press lands 30 pixels into row 2 and moves up by 200.
    screen.Drag({650, 230}, {650, 30});
    EXPECT_GT(list.ScrollOffset(), 100);
    EXPECT_THAT(picked, ElementsAre());
}

TEST_F(Touch, ADragIsReportedInCanvasPixelsAtAnyScale) {
    std::map<DragArea::Phase, Vec2> last;
    DragArea(form, "pad").OnDrag([&](DragArea::Phase phase, Vec2 position) { last[phase] = position; });
    // Twice the canvas of 1280 by 720, so a position left in screen pixels would come out doubled.
    screen.Resize(2560, 1440);

    // The drag ends at x 500, outside the pad's width of 300, and is still reported to its end.
    screen.Drag({100, 500}, {500, 600});
    EXPECT_EQ(last[DragArea::Phase::Began], (Vec2{100, 500}));
    EXPECT_EQ(last[DragArea::Phase::Ended], (Vec2{500, 600}));
}

TEST_F(Touch, AToggleCallsBackForATapOnly) {
    const Toggle sound(form, "sound", [this](bool on) { picked.push_back(on); });
    sound.SetOn(true);
    screen.Tap("sound");
    screen.Tap("sound");
    // SetOn(true) adds nothing; the first tap then switches off (0) and the second on (1).
    EXPECT_THAT(picked, ElementsAre(0, 1));
}

TEST_F(Touch, AFieldsTextIncludesTheSyllableBeingComposed) {
    const Input name(form, "name");
    std::string heard;
    name.OnChanged([&] { heard = name.Text(); });
    name.OnSubmit([this] { picked.push_back(1); });
    // No field has the focus yet, so typing has nowhere to go; the tap below gives it.
    EXPECT_THROW(screen.Type("a"), InspectorError);

    screen.Tap("name");
    screen.Type("바르x\b");
    screen.Compose("녹");
    EXPECT_EQ(heard, "바르녹");
    // An empty composition withdraws the unfinished syllable, leaving what was typed before it.
    screen.Compose("");
    screen.Type("\n");
    EXPECT_EQ(screen.TextOf("name"), "바르");
    EXPECT_THAT(picked, ElementsAre(1));
}

} // namespace
} // namespace varnok
