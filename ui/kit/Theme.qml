pragma Singleton
import QtQuick

// The colours, type and spacing of every screen.
QtObject {
    readonly property color ink: "#160f14"
    readonly property color lacquer: "#3a2424"
    readonly property color lacquerDark: "#1a1015"
    readonly property color goldLight: "#fbe7a8"
    readonly property color gold: "#e3b65c"
    readonly property color goldDark: "#94652a"
    readonly property color paper: "#f4e5c2"
    readonly property color paperEdge: "#b8945a"
    readonly property color vermilion: "#b02a1a"
    readonly property color jade: "#1d765c"
    readonly property color white: "#ffffff"
    readonly property color black: "#000000"
    readonly property color clear: "transparent"
    readonly property color dim: "#cc120c12"
    readonly property color shade: "#66160f14"
    readonly property color hairline: "#40e3b65c"
    readonly property color textOnDark: "#f4e7c8"
    readonly property color textBright: "#fff8e4"
    readonly property color textMuted: "#a09488"
    readonly property color textOnPaper: "#33231c"
    readonly property color textSecondary: "#6a5038"
    readonly property color textDisabled: "#bcbcbc"
    readonly property color price: "#ffe45c"
    readonly property color bonus: "#8ff0c4"
    readonly property color warning: "#ff7a5c"
    readonly property color shortfall: "#ffb4a4"
    readonly property color health: "#d9442a"
    readonly property color mana: "#3a82d8"
    readonly property color progress: "#3fae86"
    readonly property color lantern: "#ff9a3c"

    // Styles of a Label.
    readonly property var banner: style(40, true, goldLight, 3.5)
    readonly property var title: style(26, true, textBright, 0)
    readonly property var heading: style(20, true, goldLight, 0)
    readonly property var name: style(22, true, textOnDark, 0)
    readonly property var button: style(20, false, white, 0)
    readonly property var body: style(17, false, textOnDark, 0)
    readonly property var caption: style(14, false, textOnDark, 0)
    readonly property var outlined: style(17, false, textBright, 2.2)
    readonly property var outlinedCaption: style(14, false, textBright, 2)
    readonly property var paperName: style(22, true, textOnPaper, 0)
    readonly property var paperBody: style(17, false, textOnPaper, 0)
    readonly property var paperCaption: style(14, false, textSecondary, 0)

    // Faces of a button.
    readonly property string redFace: "Kit/ButtonRed"
    readonly property string jadeFace: "Kit/ButtonJade"
    readonly property string darkFace: "Kit/ButtonDark"
    readonly property string goldFace: "Kit/ButtonGold"
    readonly property string blueFace: "Kit/ButtonBlue"

    // Lengths.
    readonly property int canvasWidth: 1280
    readonly property int margin: 16
    readonly property int gap: 8
    readonly property int rowHeight: 108
    readonly property int slotSize: 84
    readonly property int buttonHeight: 50
    readonly property int tallButtonHeight: 76
    readonly property int leastTappable: 48

    function style(size, serif, color, outline) {
        return {
            "size": size,
            "serif": serif,
            "color": color,
            "outline": outline
        };
    }
}
