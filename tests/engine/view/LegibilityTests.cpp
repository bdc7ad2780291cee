#include "tests/engine/view/ViewTest.h"

namespace varnok {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

using Legibility = ViewTest;

TEST_F(Legibility, ATextIsFaultedWhenSmallCutOffOrRunIntoButNotWhenApartOrUnderAShade) {
    Define({{"Crowded", R"(Item {
        anchors.fill: parent
        Label { x: 100; y: 100; text: "Tiny"; size: 10 }
        Item {
            x: 100; y: 200; width: 60; height: 40; clip: true
            Label { text: "Cut off by its box"; size: 20 }
        }
        Label { x: 100; y: 300; text: "Apart"; size: 20 }
        Label { x: 200; y: 300; text: "Near"; size: 20 }
        Label { x: 400; y: 300; text: "Stacked"; size: 20 }
        Label { x: 412; y: 306; text: "Stacked"; size: 20 }
        Label { x: 600; y: 300; text: "Shaded"; size: 20 }
        Rectangle { x: 590; y: 290; width: 140; height: 50; color: "#99000000" }
    })"}});
    Show("Crowded");
    EXPECT_THAT(screen.IllegibleTexts(),
                UnorderedElementsAre(HasSubstr("\"Tiny\""), HasSubstr("\"Cut off by its box\" (Crowded) is cut off"),
                                     HasSubstr("\"Stacked\" (Crowded) is run into by \"Stacked\"")));
}

TEST_F(Legibility, ABarThatStaysOverTheSceneMustKeepOffItsTextsWhileAPopupMayLieOverThem) {
    Define({{"Sheet", R"(Item {
        anchors.fill: parent
        Label { x: 100; y: 100; text: "Under the bar"; size: 20 }
        Label { x: 100; y: 300; text: "Under the popup"; size: 20 }
    })"},
            {"Bar", R"(Item {
        property bool liesOverScene: true
        anchors.fill: parent
        Rectangle { x: 90; y: 112; width: 300; height: 30; color: "black" }
    })"},
            {"Note", R"(Item {
        anchors.fill: parent
        Rectangle { x: 90; y: 312; width: 300; height: 30; color: "black" }
    })"}});
    Show("Sheet", Layer::Scene);
    Show("Bar", Layer::Chat);
    Show("Note", Layer::Popups);
    EXPECT_THAT(screen.IllegibleTexts(), UnorderedElementsAre(HasSubstr("\"Under the bar\" (Sheet) is covered")));
}

TEST_F(Legibility, APaleTextOnPaperIsFaultedButNotADarkOneOrAnOutlinedOne) {
    Define({{"Note", R"(Item {
        anchors.fill: parent
        Rectangle { x: 80; y: 80; width: 700; height: 200; color: "#f4e5c2" }
        Label { x: 100; y: 100; text: "Pale on paper"; size: 20; color: "#fff8e4" }
        Label { x: 100; y: 160; text: "Ink on paper"; size: 20; color: "#33231c" }
        Label { x: 400; y: 100; text: "Outlined"; size: 20; color: "#fff8e4"; outline: 2 }
    })"}});
    Show("Note");
    EXPECT_THAT(screen.IllegibleTexts(),
                UnorderedElementsAre(HasSubstr("\"Pale on paper\" (Note) hardly stands out from its ground")));
}

} // namespace
} // namespace varnok
