/*
 * Exercises widgets and the handles bound to nodes of their templates: how ids are looked up, when
 * the enable hooks run, how long a closed widget lasts, and how layout, text and animation behave.
 * Purse and Shop are small widgets written for this, one nested in the other and sharing the id
 * amount. Errors in templates are either thrown by Show() or gathered until TakeReportedErrors()
 * collects them. The last test builds engines of its own instead of using the fixture.
 */
#include "base/Language.h"
#include "data/CDataManager.h"
#include "data/Charts.h"
#include "tests/engine/view/ViewTest.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Purse : public Widget {
public:
    using Widget::Widget;

    Label amount{this, "amount"};
    // One character for each hook run, so a comparison checks their number and order at once.
    std::string hooks;

private:
    void OnEnabled() override { hooks += '+'; }
    void OnDisabled() override { hooks += '-'; }
};

class Shop : public Widget {
public:
    using Widget::Widget;

    Node page{this, "page"};
    Node spare{this, "spare"};
    Label amount{this, "amount"};
    Child<Purse> purse{this, "purse"};
    // Sets a text after Destroy() on purpose: the widget and its nodes have to stay usable for the
    // rest of the callback.
    Button closeButton{this, "closeButton", [this] {
                           Destroy();
                           amount.SetText("closed");
                       }};
};

class Widgets : public ViewTest {
protected:
    Widgets() {
        // The page starts hidden, and the purse within it is therefore inactive from the start
        // although its own flag is on.
        Define({{"Purse", R"(Card { width: 100; Label { id: amount; text: "inner" } })"}, {"Shop", R"(Dialog {
                    title: "Shop"
                    Label { id: amount; text: "outer" }
                    Item { id: page; visible: false; Purse { id: purse } Item { id: spare; visible: false } }
                })"}});
    }
};

TEST_F(Widgets, IdsBelongToTheirOwnTemplateAndToItsBase) {
    Shop& shop = Show<Shop>("Shop");

    EXPECT_EQ(shop.amount.Text(), "outer");
    EXPECT_EQ(shop.purse->amount.Text(), "inner");
    // Shop's template has no titleText; the id comes from Dialog, its base.
    EXPECT_EQ(Label(&shop, "titleText").Text(), "Shop");
    EXPECT_FALSE(shop.purse->HasNode("page"));
    EXPECT_FALSE(shop.HasNode("_panel"));
    EXPECT_THAT(screen.UsedTemplates(), ElementsAre("Purse", "Shop"));
}

TEST_F(Widgets, ANestedWidgetIsEnabledOnlyWhileEverythingAboveItIsActive) {
    Shop& shop = Show<Shop>("Shop");
    EXPECT_EQ(shop.purse->hooks, "");
    EXPECT_TRUE(shop.purse->IsActiveSelf());
    EXPECT_FALSE(shop.spare.IsActiveSelf());

    shop.page.SetActive(true);
    shop.SetActive(false);
    EXPECT_EQ(shop.purse->hooks, "+-");
    EXPECT_TRUE(shop.page.IsActiveSelf());

    // With the page switched off first, showing the shop again leaves the purse hidden and must
    // run no hook.
    shop.page.SetActive(false);
    shop.SetActive(true);
    EXPECT_EQ(shop.purse->hooks, "+-");

    Purse& spawned = Spawn<Purse>(shop.spare);
    // The page is now active but spare within it is not, so what was spawned there stays disabled
    // until it is moved.
    shop.page.SetActive(true);
    EXPECT_EQ(spawned.hooks, "");
    spawned.MoveTo(shop.page);
    EXPECT_EQ(spawned.hooks, "+");
}

TEST_F(Widgets, AClosedWidgetIsUsableUntilTheFrameEndsButTakesNoSecondTap) {
    // A copy of the handle, which can still be asked after the Shop object is gone.
    const Label amount = Show<Shop>("Shop").amount;

    screen.Tap("Shop/closeButton");
    EXPECT_EQ(amount.Text(), "closed");
    EXPECT_EQ(screen.WhyNotTappable("closeButton"), "closeButton is being destroyed");

    // The frame's end destroys the nodes. The handle then tests false, its setters do nothing and
    // its bounds are empty.
    Step();
    EXPECT_FALSE(amount);
    amount.SetText("late");
    amount.SetPosition({1, 1});
    EXPECT_EQ(amount.Bounds().size, Vec2{});
    EXPECT_FALSE(screen.IsVisible("Shop"));
}

TEST_F(Widgets, EveryUnknownNameIsReported) {
    Define({{"Faulty", "Item { width: nowhere.width; Picture { id: picture } }"}, {"Broken", "Item { nonsense: 1 }"}});
    Widget& faulty = Show("Faulty");
    const Node absent(&faulty, "absent");
    faulty.Root().SetFlag("shiny", true);
    // The name None passes without a report; the list below has no entry for it.
    Picture(&faulty, "picture").SetSprite("None");
    Picture(&faulty, "picture").SetSprite("../../etc/passwd");

    EXPECT_THAT(TakeReportedErrors(), ElementsAre(HasSubstr("nowhere"), HasSubstr("Faulty has no node \"absent\""),
                                                  HasSubstr("shiny"), HasSubstr("../../etc/passwd")));
    // A template that is absent or does not compile leaves nothing to show, so these two throw
    // instead of being reported.
    EXPECT_THAT([&] { Show("Unwritten"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Unwritten")));
    EXPECT_THAT([&] { Show("Broken"); }, ThrowsMessage<std::runtime_error>(HasSubstr("nonsense")));

    Define({{"Unkeyed", "Item { property string a: Texts.ex(TextId.Nowhere); property int b: BuiltinId.Ok }"}});
    Show("Unkeyed");
    EXPECT_THAT(TakeReportedErrors(), ElementsAre(HasSubstr("TextId.Nowhere is not a text key")));
}

TEST_F(Widgets, APoseMovesANodeFromThePlaceItsLayoutGivesIt) {
    Define({{"Line", "Row { Item { id: a; width: 100; height: 40 } Item { id: b; width: 60; height: 40 } }"}});
    const Node b(&Show("Line"), "b");

    b.SetPosition({5, 10});
    b.SetScale({2, 1});
    // The row puts b at 100 and the pose adds 5. Doubling its width of 60 about the centre moves
    // the left edge back by 30: 100 + 5 - 30 = 75. As first child it starts from 0, which gives
    // -25.
    EXPECT_EQ(b.Bounds().position, (Vec2{75, 10}));
    b.SetSiblingIndex(0);
    EXPECT_EQ(b.Bounds().position, (Vec2{-25, 10}));
}

TEST_F(Widgets, OnlyTheGamesOwnTagsAreHonouredAndOnlyInRichText) {
    const Label label = Show<Purse>("Purse").amount;
    const std::string marked = "<color=#FF0000>a</color><size=30>b</size><img src='x'></color><size=0>";

    label.SetRichText(marked);
    // The paired tags vanish, while the image, the stray closing tag and the size tag without an
    // end stay as plain text.
    EXPECT_EQ(screen.TextOf("amount"), "ab<img src='x'></color><size=0>");
    label.SetRichText(EscapeRichText(marked));
    EXPECT_EQ(screen.TextOf("amount"), marked);
    label.SetText(marked);
    EXPECT_EQ(screen.TextOf("amount"), marked);
}

TEST_F(Widgets, ALabelShrinksIntoItsBoxAndOwnsUpWhenThatIsUnreadable) {
    Define({{"Note", R"(Item { Label { id: note; x: 100; y: 100; width: 100; height: 20 } })"}});
    const Label note(&Show("Note"), "note");

    note.SetText("MMMMMMMM");
    EXPECT_GT(note.PreferredWidth(), 110);
    EXPECT_FALSE(screen.Dump().back().overflows);
    // The box ends at x 200, so black just beyond it proves that the text was really shrunk and
    // not merely reported as fitting.
    for (float x = 202; x < 215; ++x) {
        EXPECT_EQ(screen.ColorAt({x, 110}), kBlack);
    }
    note.SetText("MMMMMMMMMMMMMMMM");
    EXPECT_TRUE(screen.Dump().back().overflows);
}

TEST_F(Widgets, FixedTextsFollowTheLanguage) {
    CDataManager data;
    LoadBuiltCharts();
    Define({{"Fixed", "Item { Label { id: fixed; text: Texts.builtin(BuiltinId.Ok) } }"}});
    Show("Fixed");
    EXPECT_EQ(screen.TextOf("fixed"), "OK");

    // The label is not shown again: its binding has to pick up the change.
    SetCurrentLanguage(LanguageState::Korean);
    EXPECT_EQ(screen.TextOf("fixed"), "확인");
    // Put back, as the language is set outside the fixture and would carry over to later tests.
    SetCurrentLanguage(LanguageState::English);
}

TEST_F(Widgets, DecorationFollowsVirtualTime) {
    Define({{"Slide", "Item { Item { id: slider; NumberAnimation on x { from: 0; to: 600; duration: 10000 } } }"}});
    Show("Slide");
    Step(300);
    // The animation covers 600 pixels in 10 seconds, so 300 pixels stand for 5 seconds, or 300
    // steps of a sixtieth each.
    EXPECT_NEAR(screen.BoundsOf("slider").position.x, 300, 10);
}

TEST(Engines, MayFollowOneAnotherInOneProcess) {
    const TemporaryUserFolders folders;
    for (int round = 0; round < 2; ++round) {
        Engine engine({});
        Spawn<Widget>(Node::Of(Layer::Popups), "kit/KitSample");
        // A lit pixel in the second round shows that the new engine draws after the first was
        // destroyed.
        EXPECT_NE(Inspector(engine.GetDisplay()).ColorAt({640, 360}), kBlack);
    }
    EXPECT_THAT(TakeReportedErrors(), testing::IsEmpty());
}

} // namespace
} // namespace varnok
