/*
 * Lays out small scenes with known faults beside near misses and compares the reports of
 * screen.IllegibleTexts() with the exact expected set, so an extra report fails a test just as a
 * missing one does. Templates mark special parts with boolean properties such as closes or
 * showsGrade, which decide what rule applies to them. Scenes with figures put a World on an empty
 * node named field and place sprites by canvas pixel; there DrawFrame() has to come before the
 * question.
 */
#include "engine/view/World.h"
#include "tests/engine/view/ViewTest.h"

namespace varnok {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

using Legibility = ViewTest;

TEST_F(Legibility, ATextIsFaultedWhenSmallCutOffOrRunIntoButNotWhenApartOrUnderAShade) {
    // Apart and Near share a line with a gap between them, while the two Stacked labels are 12 by
    // 6 pixels from each other. The clipping box is 60 wide, too narrow for its text at size 20.
    // The shade over Shaded has an alpha of 0x99, 153 of 255 or 60%, and dims the label without
    // causing a report.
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
    // The overlapping pair yields one report, not one from either side.
    EXPECT_THAT(screen.IllegibleTexts(),
                UnorderedElementsAre(HasSubstr("\"Tiny\""), HasSubstr("\"Cut off by its box\" (Crowded) is cut off"),
                                     HasSubstr("\"Stacked\" (Crowded) is run into by \"Stacked\"")));
}

TEST_F(Legibility, ABarThatStaysOverTheSceneKeepsOffItsTextsAndBadgesAsItsOwnInterfaceDoesWhileAPopupMayLieOverThem) {
    // Bar and Note hold like rectangles, each starting 12 pixels below the top of a label; what
    // sets them apart is liesOverScene and the layer they are shown in. The dock belongs to Sheet
    // itself and comes after field, so it is drawn over the world.
    Define({{"Sheet", R"(Item {
        anchors.fill: parent
        Label { x: 100; y: 100; text: "Under the bar"; size: 20 }
        Label { x: 100; y: 300; text: "Under the popup"; size: 20 }
        Item { id: field; anchors.fill: parent }
        Rectangle { id: dock; x: 0; y: 600; width: 1280; height: 120; color: "black" }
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
    World& world = engine.Scene().Add<World>(Node(&Show("Sheet", Layer::Scene), "field"));
    Show("Bar", Layer::Chat);
    Show("Note", Layer::Popups);
    world.MainCamera().SetSize(6); // Sixty canvas pixels to the unit, and to a badge's side.
    // Figures' badges under the bar and the popup, as the texts are; a pixel above the dock, and eight pixels above it.
    for (const Vec2 canvas : {Vec2{360, 127}, {360, 327}, {500, 570}, {800, 562}}) {
        WorldSprite& badge = world.Add<WorldSprite>("Kit/White");
        // The canvas centre (640, 360) is the world's origin, and the world's y grows upwards:
        // (360, 127) becomes (-4.67, 3.88). That badge spans y 97 to 157 and meets the bar's 112
        // to 142. The last badge ends at 562 + 30 = 592, far enough from the dock's top at 600 to
        // pass.
        badge.SetWorldPosition({(canvas.x - 640) / 60, (360 - canvas.y) / 60});
        badge.SetBadge(true);
    }
    screen.DrawFrame();
    EXPECT_THAT(screen.IllegibleTexts(), UnorderedElementsAre(HasSubstr("\"Under the bar\" (Sheet) is covered"),
                                                              "a figure's badge (Sheet/field) runs into Bar",
                                                              "a figure's badge (Sheet/field) runs into Sheet/dock"));
}

TEST_F(Legibility, APaleTextOnPaperIsFaultedButNotADarkOneOrAnOutlinedOne) {
    // All three labels lie within the paper, which spans x 80 to 780 and y 80 to 280. The pale
    // label and the outlined one have the same colour, so the outline alone makes the difference
    // between them.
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

TEST_F(Legibility, APadlockOnAStarATabOnACounterAndTwoCrossesSideBySideAreFaultedButABadgeIsNot) {
    // The lock starts at x 115 and overlaps a picture that ends at 130. The badge overlaps its
    // picture too, by 15 by 14 pixels, but liesOverPictures permits that. The counter ends at 450,
    // 20 pixels into the picture that starts at 430. The crosses at 700 and 770 leave a gap of 18
    // pixels and those in the column one of 22, while 178 pixels part the two pairs.
    Define({{"Crowded", R"(Item {
        anchors.fill: parent
        Picture { x: 100; y: 100; width: 30; height: 30; sprite: "Kit/White" }
        Picture { readonly property bool showsLock: true; x: 115; y: 105; width: 40; height: 40; sprite: "Kit/White" }
        Picture { x: 100; y: 300; width: 40; height: 40; sprite: "Kit/White" }
        Picture { readonly property bool liesOverPictures: true; x: 125; y: 290; width: 24; height: 24; sprite: "Kit/White" }
        Item {
            readonly property bool counts: true
            x: 300; y: 100; width: 150; height: 40
            Picture { anchors.fill: parent; sprite: "Kit/White" }
        }
        Picture { x: 430; y: 95; width: 130; height: 50; sprite: "Kit/White" }
        Item { readonly property bool closes: true; x: 700; y: 100; width: 52; height: 58 }
        Item { readonly property bool closes: true; x: 770; y: 104; width: 52; height: 58 }
        Item { readonly property bool closes: true; x: 1000; y: 100; width: 52; height: 58 }
        Item { readonly property bool closes: true; x: 1000; y: 180; width: 52; height: 58 }
    })"}});
    Show("Crowded");
    // Nodes without an id go by their template's name, so the lock and the counter are reported in
    // the same words and need a matcher each.
    EXPECT_THAT(screen.IllegibleTexts(),
                UnorderedElementsAre(HasSubstr("Crowded lies across Crowded"), HasSubstr("Crowded lies across Crowded"),
                                     HasSubstr("two close buttons stand side by side"),
                                     // The last two, in one column, are not side by side but one above the other.
                                     HasSubstr("two close buttons stand one above the other")));
}

TEST_F(Legibility, TwoCrossesOneAboveTheOtherAreFaultedEvenUnderADimmerButNotOneInTheOthersPlaceOrFarBelow) {
    // The screen's crosses end at y 68. The one named peeking starts at 32 and overlaps
    // screenCross, shifted by 22; below leaves 42 pixels to farCross, and both are reported. A
    // shift of 2 pixels each way, as between hiddenCross and inPlace, counts as the same place.
    // farBelow starts at 200, which is 132 below the end of screenCross and 110 below that of
    // peeking, too far for a report.
    Define({{"Screen", R"(Item {
        anchors.fill: parent
        Item { id: screenCross; readonly property bool closes: true; x: 1200; y: 10; width: 56; height: 58 }
        Item { id: farCross; readonly property bool closes: true; x: 100; y: 10; width: 56; height: 58 }
        Item { id: hiddenCross; readonly property bool closes: true; x: 600; y: 10; width: 56; height: 58 }
    })"},
            {"Popup", R"(Item {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#cc120c12" }
        // Peeks out from under the screen's, and stands just below another.
        Item { id: peeking; readonly property bool closes: true; x: 1204; y: 32; width: 52; height: 58 }
        Item { id: below; readonly property bool closes: true; x: 104; y: 110; width: 52; height: 58 }
        Item { id: inPlace; readonly property bool closes: true; x: 602; y: 12; width: 52; height: 58 }
        Item { id: farBelow; readonly property bool closes: true; x: 1200; y: 200; width: 56; height: 58 }
    })"}});
    Show("Screen", Layer::Scene);
    Show("Popup", Layer::Popups);
    // The dimmer's alpha of 0xcc makes it 80% opaque, yet the crosses beneath it still take part
    // in the comparison.
    EXPECT_THAT(screen.IllegibleTexts(),
                UnorderedElementsAre(HasSubstr("one above the other: Screen/screenCross and Popup/peeking"),
                                     HasSubstr("one above the other: Screen/farCross and Popup/below")));
}

TEST_F(Legibility, ACardThatReachesIntoTheFrameOfItsPanelIsFaultedButNotOneInsideItNorARowOfAList) {
    // In the row, inside takes x 20 to 240 and cut takes 250 to 500, the full width of the panel,
    // so nothing is left for the frame on the right. The card in the list is 400 high in a panel
    // of 300, but a scrolled row may be cut by its view.
    Define({{"Board", R"(Item {
        anchors.fill: parent
        Panel {
            x: 100; y: 100; width: 500; height: 300
            Row {
                x: 20; y: 20; spacing: 10
                Card { id: inside; width: 220; height: 200 }
                Card { id: cut; width: 250; height: 200 }
            }
        }
        Panel {
            x: 700; y: 100; width: 300; height: 300
            ScrollList {
                anchors.fill: parent
                Card { id: scrolled; width: 280; height: 400 }
            }
        }
    })"}});
    Show("Board");
    EXPECT_THAT(screen.IllegibleTexts(), UnorderedElementsAre(HasSubstr("a card (Board/cut) is cut by the panel")));
}

TEST_F(Legibility, ATextOnAPanelRunsIntoOneThatShowsThroughItsLacquerButNotIntoOneUnderAShade) {
    // Siblings are drawn in order, so each panel covers the label declared before it. An opacity
    // of 0.96 lets 4% of the first label through, enough to disturb the text on top. The second
    // lies under a shade of 80% as well, which leaves 0.2 * 0.04, less than 1%. The plank is
    // opaque and hides the third entirely.
    Define({{"RaidBoard", R"(Item {
        anchors.fill: parent
        Label { x: 100; y: 100; text: "Under the lacquer"; size: 24 }
        Label { x: 100; y: 300; text: "Under the shade"; size: 24 }
        Label { x: 100; y: 500; text: "Under a plank"; size: 24 }
        Picture { x: 80; y: 80; width: 500; height: 100; sprite: "Kit/White"; color: "#3a2424"; opacity: 0.96 }
        Label { x: 110; y: 110; text: "On the lacquer"; size: 24 }
        Rectangle { x: 80; y: 280; width: 500; height: 100; color: "#cc120c12" }
        Picture { x: 80; y: 280; width: 500; height: 100; sprite: "Kit/White"; color: "#3a2424"; opacity: 0.96 }
        Label { x: 110; y: 310; text: "On the shade"; size: 24 }
        Picture { x: 80; y: 480; width: 500; height: 100; sprite: "Kit/White"; color: "#3a2424" }
        Label { x: 110; y: 510; text: "On the plank"; size: 24 }
    })"}});
    Show("RaidBoard");
    EXPECT_THAT(screen.IllegibleTexts(),
                UnorderedElementsAre(HasSubstr("\"Under the lacquer\" (RaidBoard) is run into by \"On the lacquer\"")));
}

TEST_F(Legibility, TheGuidesHandStandsOverTheChatsBarsAndIsFaultedWhereAnythingCoversIt) {
    // The hand spans y 400 to 460, so the rectangles of Bar and Note, at 420 to 450, both cross
    // it. The mark liesOverChat sits on a child of the holder, not on the template's root, and has
    // to be found there.
    Define({{"Hand", R"(Item {
        anchors.fill: parent
        Item {
            objectName: "holder"
            x: 100; y: 400
            Item {
                readonly property bool liesOverChat: true
                Rectangle { width: 40; height: 60; color: "white" }
            }
        }
    })"},
            {"Bar", R"(Item {
        property bool liesOverScene: true
        anchors.fill: parent
        Rectangle { x: 0; y: 420; width: 600; height: 30; color: "black" }
    })"},
            {"Note", R"(Item {
        anchors.fill: parent
        Rectangle { x: 0; y: 420; width: 600; height: 30; color: "black" }
    })"}});
    // In the scene it is lifted over the chat; in a popup it stays in place, under what comes after.
    Show("Hand", Layer::Scene);
    Show("Bar", Layer::Chat);
    // Asked before the popups are shown, since their fault would otherwise mix with this case.
    EXPECT_THAT(screen.IllegibleTexts(), testing::IsEmpty());
    Show("Hand", Layer::Popups);
    Show("Note", Layer::Popups);
    EXPECT_THAT(screen.IllegibleTexts(), UnorderedElementsAre(HasSubstr("the guide's hand (Hand) is covered by Note")));
}

TEST_F(Legibility, AFiguresBadgeOnABuildingIsFaultedButNotHisBodyThereNorTheBadgeOnSceneryOrUnderAShade) {
    // The first and third pictures are marked as buildings, the second is plain scenery. The shade
    // spans x 690 to 910 and y 90 to 310, and so covers the third with 10 pixels to spare on every
    // side.
    Define({{"Peaks", R"(Item {
        anchors.fill: parent
        Picture { x: 100; y: 100; width: 200; height: 200; sprite: "Kit/White"; readonly property bool showsBuilding: true }
        Picture { x: 400; y: 100; width: 200; height: 200; sprite: "Kit/White" }
        Picture { x: 700; y: 100; width: 200; height: 200; sprite: "Kit/Disc"; readonly property bool showsBuilding: true }
        Rectangle { x: 690; y: 90; width: 220; height: 220; color: "#99000000" }
        Item { id: field; anchors.fill: parent }
    })"}});
    World& world = engine.Scene().Add<World>(Node(&Show("Peaks", Layer::Scene), "field"));
    world.MainCamera().SetSize(6); // Sixty canvas pixels to the unit, about the middle of the canvas.
    // Takes the centre of a square of 60 canvas pixels and turns it into world units, with y
    // reversed: (200, 260) becomes (-7.33, 1.67).
    const auto place = [&](Vec2 canvas, bool isBadge) {
        WorldSprite& square = world.Add<WorldSprite>("Kit/White");
        square.SetWorldPosition({(canvas.x - 640) / 60, (360 - canvas.y) / 60});
        square.SetBadge(isBadge);
    };
    place({200, 140}, false); // The figure's body stands before the building.
    // Spans x 170 to 230 and y 230 to 290, wholly within the building's 100 to 300. The badge at
    // 332 begins at 302, two pixels past the same building.
    place({200, 260}, true);
    place({500, 200}, true);
    place({332, 200}, true); // Beside the building, clear of it.
    place({800, 200}, true);
    screen.DrawFrame(); // A world's pictures are those of the last frame drawn.
    EXPECT_THAT(screen.IllegibleTexts(),
                UnorderedElementsAre("a figure's badge (Peaks/field) lies on the building Kit/White (Peaks)"));
}

TEST_F(Legibility, ABadgeOnAGradesStarsIsFaultedButNotOneBesideThemNorALidOverTheWholeRow) {
    // Five stars of 16 that overlap by 3 make a row of 5 * 16 - 4 * 3 = 68 pixels. The worn row
    // therefore ends at 168 and its badge starts at 150, covering the last stars. The second row
    // ends at 368, four pixels short of the badge at 372. The lid spans 496 to 576 around a row
    // from 500 to 568: it covers all the stars alike, so no grade is misread from a part of them.
    Define({{"Stars", R"(Row {
        readonly property bool showsGrade: true
        spacing: -3
        Repeater { model: 5; Icon { size: 16; sprite: "Kit/StarOn" } }
    })"},
            {"Cells", R"(Item {
        anchors.fill: parent
        Stars { id: worn; x: 100; y: 100 }
        Picture { id: wornBadge; x: 150; y: 96; width: 28; height: 28; sprite: "Kit/Disc" }
        Stars { id: apart; x: 300; y: 100 }
        Picture { id: besideBadge; x: 372; y: 96; width: 28; height: 28; sprite: "Kit/Disc" }
        Stars { id: shaded; x: 500; y: 100 }
        Picture { id: lid; x: 496; y: 96; width: 80; height: 24; sprite: "Kit/White"; color: "#e0000000" }
    })"}});
    Show("Cells");
    EXPECT_THAT(screen.IllegibleTexts(), UnorderedElementsAre("Cells/wornBadge lies on the stars of Cells/worn"));
}

TEST_F(Legibility, TheGuidesCaptionOrHandOnASignIsFaultedButNotACaptionBesideIt) {
    // Both signs span y 100 to 140. The first caption starts at (180, 120), inside a sign that
    // reaches to x 220; the second starts at y 146, six pixels below its sign. The finger spans x
    // 440 to 480 and y 80 to 140 and so crosses the second sign. Each part of Guide carries
    // keepsOffSigns, which ties it to this rule.
    Define({{"Scenery", R"(Item {
        anchors.fill: parent
        Picture { id: forgeSign; readonly property bool showsSign: true; x: 100; y: 100; width: 120; height: 40; sprite: "Kit/White" }
        Picture { id: hallSign; readonly property bool showsSign: true; x: 400; y: 100; width: 120; height: 40; sprite: "Kit/White" }
    })"},
            {"Guide", R"(Item {
        anchors.fill: parent
        Item {
            readonly property bool liesOverChat: true
            readonly property bool keepsOffSigns: true
            Pill { x: 180; y: 120; sprite: "Kit/Pill"; text: "Look here" }
        }
        Item {
            readonly property bool liesOverChat: true
            readonly property bool keepsOffSigns: true
            Pill { x: 420; y: 146; sprite: "Kit/Pill"; text: "Tap there" }
        }
        Item {
            readonly property bool liesOverChat: true
            readonly property bool keepsOffSigns: true
            Picture { x: 440; y: 80; width: 40; height: 60; sprite: "Kit/Finger" }
        }
    })"}});
    Show("Scenery", Layer::Scene);
    Show("Guide", Layer::Scene);
    EXPECT_THAT(screen.IllegibleTexts(),
                UnorderedElementsAre("the guide's caption \"Look here\" lies on the sign Scenery/forgeSign",
                                     "the guide's hand lies on the sign Scenery/hallSign"));
}

TEST_F(Legibility, AFigureSeenThroughAnEmptyButtonOfTheSkillBarIsFaultedButNotTheGroundUnderItNorARisingNumber) {
    // The bar's origin is (600, 600), so the faint button spans x 600 to 690 and the solid one 800
    // to 890. At an opacity of 0.4 the world shows through the first.
    Define({{"Battle", R"(Item {
        anchors.fill: parent
        Item { id: field; anchors.fill: parent }
        Item {
            id: bar
            readonly property bool showsSkills: true
            x: 600; y: 600
            Picture { x: 0; width: 90; height: 90; sprite: "Kit/White"; opacity: 0.4 }
            Picture { x: 200; width: 90; height: 90; sprite: "Kit/White" }
        }
    })"}});
    World& world = engine.Scene().Add<World>(Node(&Show("Battle", Layer::Scene), "field"));
    world.MainCamera().SetSize(6); // Sixty canvas pixels to the unit, about the middle of the canvas.
    const auto at = [](Vec2 canvas) { return Vec2{(canvas.x - 640) / 60, (360 - canvas.y) / 60}; };
    // A figure well away from the bar, which must not be reported.
    world.Add<WorldSprite>("Kit/White").SetWorldPosition(at({300, 300}));
    WorldSprite& ground = world.Add<WorldSprite>("Kit/White");
    ground.SetScenery(true);
    // Ten units are 600 pixels, so the ground runs from x 340 to 940 beneath both buttons; being
    // scenery, it is exempt.
    ground.SetScale({10, 1});
    ground.SetWorldPosition(at({640, 650}));
    WorldText& number = world.Add<WorldText>(WorldText::Face::Sans, 40);
    number.SetText("1234");
    // The middle of the solid button.
    number.SetWorldPosition(at({845, 645}));
    screen.DrawFrame();
    EXPECT_THAT(screen.IllegibleTexts(), testing::IsEmpty());
    // The middle of the faint button, 615 to 675 both ways. The next frame has to be drawn before
    // this sprite can be found.
    world.Add<WorldSprite>("Kit/White").SetWorldPosition(at({645, 645}));
    screen.DrawFrame();
    EXPECT_THAT(screen.IllegibleTexts(),
                UnorderedElementsAre("a picture of Battle/field lies on the skill bar Battle/bar"));
}

} // namespace
} // namespace varnok
