import QtQuick
import Varnok

// Each language is named in itself, so that a player can always find his own.
Dialog {
    title: Texts.ex(2350)
    panelWidth: 630
    panelHeight: 280

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 16

        LanguageButton {
            id: langKOButton

            text: Texts.ex(2351)
        }
        LanguageButton {
            id: langENButton

            text: Texts.ex(2352)
        }
        LanguageButton {
            id: langCNButton

            text: Texts.ex(2353)
        }
        LanguageButton {
            id: langTWButton

            text: Texts.ex(2354)
        }
    }
}
